/* The kingdoms of the statue of Daniel 2 and of the animals of Daniel 7, read in the historicist
   manner of the rest of the site, the beasts of Revelation that take up the same images and the
   parts of the statue with the kingdom each opens.
   A picture crop is [file, focus, zoom]: focus a CSS background position, zoom (optional) the
   picture's width as a multiple of the box's. Data only; publishes IMPERIOS. */
var IMPERIOS = {
  reinos: [
    {
      id: 'babilonia', n: 'Babilônia', y: '605–539 a.C.', c: '#d9a520', parte: 'ouro',
      metal: 'Cabeça de ouro', animal: 'Leão com asas de águia',
      img: ['img/imp/leao.jpg', '55% 35%'],
      d2: 'Daniel diz a Nabucodonosor: tu és a cabeça de ouro. O reino mais rico abre a sequência, e o próprio texto dá o nome do primeiro império.',
      d7: 'O primeiro animal é um leão com asas de águia; as asas são arrancadas, ele se põe em pé como homem e recebe um coração de homem.',
      h: 'Babilônia dominou o Oriente Próximo sob Nabucodonosor, que levou Daniel cativo. As datas do período são as da história secular.',
      refs: ['Dn 2:32', 'Dn 2:37-38', 'Dn 7:4'],
      go: 'imperios/sy-leao'
    },
    {
      id: 'medopersia', n: 'Medo-Pérsia', y: '539–331 a.C.', c: '#9aa3ad', parte: 'prata',
      metal: 'Peito e braços de prata', animal: 'Urso com três costelas na boca',
      img: ['img/imp/urso.jpg', '50% 30%'],
      d2: 'Depois de Babilônia levanta-se outro reino, inferior a ela, como a prata vale menos que o ouro. Os dois braços lembram os dois povos unidos, medos e persas.',
      d7: 'O segundo animal é um urso levantado de um lado, com três costelas na boca. Daniel 8 nomeia os reis da Média e da Pérsia no carneiro de dois chifres.',
      h: 'Na leitura historicista, é o império dos medos e dos persas. Daniel 5 narra a queda de Babilônia e diz que Dario, o medo, ocupou o reino (Dn 5:31); Ciro, o persa, aparece em Dn 1:21, 6:28 e 10:1. O império dominou até as conquistas de Alexandre.',
      refs: ['Dn 2:39', 'Dn 7:5', 'Dn 8:20'],
      go: 'imperios/sy-urso'
    },
    {
      id: 'grecia', n: 'Grécia', y: '331–168 a.C.', c: '#b8733a', parte: 'bronze',
      metal: 'Ventre e coxas de bronze', animal: 'Leopardo com quatro asas e quatro cabeças',
      img: ['img/imp/leopardo.jpg', '62% 35%'],
      d2: 'Depois vem um terceiro reino, o ventre e as coxas de bronze da estátua, que dominará sobre toda a terra.',
      d7: 'O terceiro animal é um leopardo com quatro asas de ave e quatro cabeças. Daniel 8 nomeia a Grécia no bode, cujo grande chifre se quebra e dá lugar a quatro.',
      h: 'Na leitura historicista, é o império de Alexandre, rápido como um leopardo alado, dividido depois da sua morte entre quatro generais.',
      refs: ['Dn 2:39', 'Dn 7:6', 'Dn 8:21-22'],
      go: 'imperios/sy-leopardo'
    },
    {
      id: 'roma', n: 'Roma', y: '168 a.C.–476 d.C.', c: '#8b949e', parte: 'ferro',
      metal: 'Pernas de ferro', animal: 'Animal terrível, com dentes de ferro',
      img: ['img/imp/terrivel.jpg', '62% 35%'],
      d2: 'O quarto reino é forte como o ferro, que esmiúça e quebra tudo.',
      d7: 'O quarto animal é terrível e espantoso, com grandes dentes de ferro e dez chifres, diferente de todos os anteriores; ele devora toda a terra.',
      h: 'Na leitura historicista, é Roma, que sucedeu aos reinos gregos e governou o mundo mediterrâneo; foi sob Roma que Jesus nasceu e foi crucificado.',
      refs: ['Dn 2:40', 'Dn 7:7', 'Dn 7:23'],
      go: 'imperios/sy-terrivel'
    },
    {
      id: 'divididos', n: 'Reinos divididos', y: '476 d.C. em diante', c: '#a8825c', parte: 'pes',
      metal: 'Pés de ferro e barro', animal: 'Os dez chifres',
      img: ['img/imp/terrivel.jpg', '74% 0%', 2.2],
      d2: 'Os pés e os dedos, em parte de ferro e em parte de barro, mostram um reino dividido: em parte forte e em parte frágil, que se mistura sem se unir.',
      d7: 'Os dez chifres do quarto animal são dez reis que se levantarão daquele reino.',
      h: 'Na leitura historicista, são os povos que ocuparam o Ocidente depois da queda de Roma e deram origem às nações da Europa, que nunca voltaram a formar um só império.',
      refs: ['Dn 2:41-43', 'Dn 7:24'],
      go: 'imperios/sy-dez-chifres'
    },
    {
      id: 'chifre', n: 'O chifre pequeno', y: '538–1798 d.C.', c: '#b3402e', parte: 'pes', extra: true,
      metal: 'Nos dias dos pés', animal: 'Chifre pequeno com olhos e boca',
      img: ['img/pro/chifres.jpg'],
      d2: 'A estátua não mostra este poder à parte: ele surge nos dias dos reinos divididos, representados pelos pés.',
      d7: 'Entre os dez chifres nasce um chifre pequeno, que arranca três, tem olhos como de homem e uma boca que fala grandes coisas; ele faz guerra aos santos por um tempo, tempos e metade de um tempo.',
      h: 'Na leitura historicista adventista, é o poder papal, que cresceu entre os reinos da Europa; os 1260 anos contados no diagrama vão de 538 a 1798.',
      refs: ['Dn 7:8', 'Dn 7:20-21', 'Dn 7:25'],
      go: 'imperios/sy-chifre-pequeno',
      lig: 'tempo-tempos'
    },
    {
      id: 'reino', n: 'O Reino de Deus', y: 'O fim da história', c: '#c9a227', parte: 'pedra', fim: true,
      metal: 'A pedra cortada sem mãos', animal: 'O Filho do homem recebe o reino',
      img: ['img/pro/pedra.jpg'],
      d2: 'Uma pedra cortada sem mãos fere a estátua nos pés, e tudo se desfaz como palha; a pedra se torna um grande monte que enche a terra. É o reino que Deus levantará e que não será jamais destruído.',
      d7: 'Depois do juízo, um como o Filho do homem vem com as nuvens do céu e recebe domínio, glória e um reino eterno, que é dado também aos santos do Altíssimo.',
      h: 'Ainda futuro: na leitura do site, a vinda de Cristo põe fim aos reinos humanos e estabelece o reino que não passa.',
      refs: ['Dn 2:34-35', 'Dn 2:44-45', 'Dn 7:13-14', 'Dn 7:27'],
      go: 'imperios/imp-reino-deus',
      lig: 'pedra'
    }
  ],

  apoc: [
    {
      id: 'dragao', n: 'O dragão vermelho', r: 'Apocalipse 12',
      img: ['img/dg/mulher-dragao.jpg', '50% 30%'],
      d: 'Um grande dragão vermelho, com sete cabeças e dez chifres, persegue a mulher e o filho que ela dá à luz. O próprio texto o identifica: é a antiga serpente, o diabo; na leitura historicista, ele age primeiro por meio de Roma.',
      refs: ['Ap 12:3-4', 'Ap 12:9'],
      lig: 'chifres'
    },
    {
      id: 'mar', n: 'A besta que sobe do mar', r: 'Apocalipse 13:1-10',
      img: ['img/pro/cabecas.jpg'],
      d: 'A besta do mar reúne os traços dos quatro animais de Daniel 7 e recebe do dragão o seu poder. Fala blasfêmias e faz guerra aos santos por quarenta e dois meses; na leitura historicista, é o mesmo poder do chifre pequeno.',
      refs: ['Ap 13:1-2', 'Ap 13:5-7'],
      lig: 'animais'
    },
    {
      id: 'terra', n: 'A besta que sobe da terra', r: 'Apocalipse 13:11-17',
      img: ['img/dg/besta-terra.jpg', '30% 30%'],
      d: 'Tem dois chifres como de cordeiro, mas fala como dragão; faz a terra adorar a primeira besta, diz aos que habitam na terra que lhe façam uma imagem e impõe um sinal para comprar e vender. Na leitura adventista, representa os Estados Unidos no tempo do fim.',
      refs: ['Ap 13:11-14', 'Ap 13:15-17'],
      lig: 'imagem'
    },
    {
      id: 'escarlate', n: 'A mulher sobre a besta escarlate', r: 'Apocalipse 17',
      img: ['img/imp/escarlate.jpg', '45% 30%'],
      d: 'Uma mulher vestida de púrpura e escarlata, chamada Babilônia, monta uma besta de sete cabeças e dez chifres. O anjo explica as cabeças como montes e reis, e os chifres como dez reis que dão o seu poder à besta.',
      refs: ['Ap 17:3-6', 'Ap 17:9-13'],
      lig: 'cabecas'
    },
    {
      id: 'vitoria', n: 'O Cordeiro vence', r: 'Apocalipse 17:14; 19:11-20',
      img: ['img/pro/fogo.jpg'],
      d: 'Os reis fazem guerra ao Cordeiro, mas o Cordeiro os vence, porque é Senhor dos senhores e Rei dos reis. O Cavaleiro Fiel e Verdadeiro vem do céu, e a besta e o falso profeta são lançados no lago de fogo.',
      refs: ['Ap 17:14', 'Ap 19:11-20'],
      lig: 'fogo'
    }
  ],

  // The parts of the statue, top to bottom: [part, name, the kingdom its band opens].
  partes: [
    ['ouro', 'Cabeça de ouro', 'babilonia'],
    ['prata', 'Peito e braços de prata', 'medopersia'],
    ['bronze', 'Ventre e coxas de bronze', 'grecia'],
    ['ferro', 'Pernas de ferro', 'roma'],
    ['pes', 'Pés de ferro e barro', 'divididos'],
    ['pedra', 'A pedra cortada sem mãos', 'reino']
  ]
};
