// Daniel and Revelation: the chapters of both books, the seven themes that run through them and
// the links that join a chapter of Daniel to the chapters of Revelation that speak of the same
// thing. Data only; the page, the header search and the welcome page read it.
//
// DN and AP rows: [chapter, short title, one-sentence summary].
// TEMAS: { id, s short name, t title, c colour token (--k-<c>), d description }.
// LIG: { id, tema, t, dn, ap, dr, ar, estudo?, dt, at, junto, refs, go, cit? }; `go` is a
// diagram address <flow>/<node>; the first entries of `dn` and `ap` are the chapters that the
// passages `dr` and `ar` open.
// GUIA: the texts of the page's guide.
var DANAP = {
  DN: [
    [1, 'Fiéis em Babilônia', 'Levados cativos, Daniel e seus três amigos recusam o manjar do rei e são achados dez vezes mais sábios que todos os magos do reino.'],
    [2, 'A estátua dos metais', 'Nabucodonosor sonha com uma estátua de ouro, prata, bronze, ferro e barro, desfeita por uma pedra que se torna um grande monte.'],
    [3, 'A imagem de ouro', 'Os três amigos não se prostram diante da imagem de ouro e são guardados na fornalha ardente.'],
    [4, 'A grande árvore', 'O rei sonha com uma árvore cortada, perde o juízo por sete tempos e reconhece que o Altíssimo domina sobre os reinos.'],
    [5, 'O banquete de Belsazar', 'Belsazar profana os vasos do templo, uma mão escreve na parede e naquela mesma noite Babilônia cai diante dos medos e persas.'],
    [6, 'A cova dos leões', 'Um decreto proíbe, por trinta dias, fazer petição a qualquer deus ou homem senão ao rei; Daniel continua orando e é livrado do poder dos leões.'],
    [7, 'Quatro animais e o juízo', 'Quatro animais sobem do mar, um chifre pequeno fala contra o Altíssimo, o juízo se assenta e o reino é dado aos santos.'],
    [8, 'Carneiro, bode e 2300 tardes', 'Um carneiro e um bode representam a Medo-Pérsia e a Grécia; um chifre se engrandece e o santuário é justificado ao fim de 2300 tardes e manhãs.'],
    [9, 'As 70 semanas', 'Daniel ora pelo seu povo e Gabriel anuncia setenta semanas, sete e sessenta e duas delas até o Messias, que seria desarraigado; na leitura adventista, é ele quem confirma o concerto na última semana.'],
    [10, 'O homem vestido de linho', 'Depois de três semanas de luto, Daniel vê um homem vestido de linho e ouve que o príncipe da Pérsia lhe resistiu vinte e um dias, até que Miguel veio ajudá-lo.'],
    [11, 'Reis do norte e do sul', 'A longa luta entre o rei do norte e o rei do sul, até que o rei do norte chega ao seu fim sem que ninguém o socorra.'],
    [12, 'Miguel se levanta', 'Miguel se levanta, vem um tempo de angústia sem igual, muitos ressuscitam e o livro fica selado até o tempo do fim.']
  ],
  AP: [
    [1, 'Cristo entre os candeeiros', 'João, em Patmos, vê o Filho do homem entre sete candeeiros de ouro e recebe a ordem de escrever o que vê.'],
    [2, 'Éfeso a Tiatira', 'As cartas às igrejas de Éfeso, Esmirna, Pérgamo e Tiatira, com louvor, repreensão e promessas ao vencedor.'],
    [3, 'Sardes a Laodiceia', 'As cartas a Sardes, Filadélfia e Laodiceia, até o convite de Cristo que está à porta e bate.'],
    [4, 'O trono no céu', 'Uma porta se abre no céu: o trono, o arco-íris, os vinte e quatro anciãos e os quatro seres viventes em adoração.'],
    [5, 'O livro e o Cordeiro', 'Só o Cordeiro que foi morto é digno de tomar o livro selado com sete selos, e todo o céu o louva.'],
    [6, 'Os seis selos', 'O Cordeiro abre seis selos: quatro cavaleiros, as almas sob o altar e os grandes sinais no céu e na terra.'],
    [7, 'Os selados', 'Quatro anjos retêm os ventos até que os servos de Deus sejam selados, e uma grande multidão está diante do trono.'],
    [8, 'As trombetas', 'O sétimo selo traz silêncio no céu; sete anjos recebem trombetas e as quatro primeiras tocam.'],
    [9, 'Quinta e sexta trombetas', 'Os gafanhotos do abismo, os anjos soltos junto ao Eufrates e os seus cavaleiros, sem que os homens se arrependam.'],
    [10, 'O livrinho aberto', 'Um anjo forte, com um livrinho aberto na mão, jura que não haveria mais tempo, e João come o livro, doce e amargo.'],
    [11, 'Templo e testemunhas', 'João recebe a ordem de medir o templo, as duas testemunhas profetizam 1260 dias, a sétima trombeta soa e a arca aparece no templo do céu.'],
    [12, 'A mulher e o dragão', 'A mulher vestida do sol, o filho que governará as nações, o dragão lançado do céu e a mulher guardada no deserto.'],
    [13, 'As duas bestas', 'Uma besta sobe do mar com poder do dragão e outra sobe da terra, manda fazer uma imagem à primeira e impõe a todos uma marca.'],
    [14, 'Três mensagens', 'O Cordeiro no monte Sião com os 144 mil, os três anjos com a última advertência e a ceifa da terra.'],
    [15, 'O cântico do Cordeiro', 'Os vencedores cantam o cântico de Moisés e do Cordeiro, e o templo se enche de fumaça até acabarem as sete pragas.'],
    [16, 'As sete pragas', 'As sete taças da ira são derramadas; o Eufrates seca e os reis são reunidos no lugar chamado Armagedom.'],
    [17, 'A mulher sobre a besta', 'Uma mulher vestida de púrpura, embriagada do sangue dos santos, monta uma besta escarlate de sete cabeças e dez chifres.'],
    [18, 'A queda de Babilônia', 'Um anjo clama que Babilônia caiu, uma voz chama o povo de Deus para fora dela e os reis da terra choram a sua ruína.'],
    [19, 'O Cavaleiro Fiel', 'O céu se abre e o Cavaleiro chamado Fiel e Verdadeiro vence a besta e o falso profeta.'],
    [20, 'Os mil anos', 'Satanás é preso por mil anos, os santos reinam com Cristo, os mortos são julgados pelos livros e o mal é destruído.'],
    [21, 'A Nova Jerusalém', 'Um novo céu e uma nova terra: a santa cidade desce do céu e Deus habita com os homens, sem morte nem pranto.'],
    [22, 'O rio da vida', 'O rio da água da vida e a árvore da vida junto ao trono; o livro não é selado, e Jesus diz que vem cedo.']
  ],
  TEMAS: [
    { id: 'livro', s: 'Livro', t: 'O livro selado e aberto', c: 'biblia', d: 'O que Daniel selou, o Apocalipse abre.' },
    { id: 'reinos', s: 'Reinos', t: 'Os reinos do mundo', c: 'empire', d: 'Os mesmos impérios e os mesmos chifres nos dois livros.' },
    { id: 'chifre', s: 'Perseguidor', t: 'O poder que persegue', c: 'calc', d: 'O chifre pequeno de Daniel é a besta do mar do Apocalipse.' },
    { id: 'tempo', s: 'Tempos', t: 'Os tempos proféticos', c: 'profecia', d: 'Uma só profecia de tempo, contada de três jeitos.' },
    { id: 'juizo', s: 'Juízo', t: 'O santuário e o juízo', c: 'igreja', d: 'O trono, os livros abertos e a hora do juízo.' },
    { id: 'adoracao', s: 'Adoração', t: 'Adoração e fidelidade', c: 'symbol', d: 'Babilônia, a imagem e o decreto de morte, ontem e no fim.' },
    { id: 'reino', s: 'Reino eterno', t: 'Cristo e o Reino eterno', c: 'eternidade', d: 'O Filho do homem, o Cordeiro, Miguel e o reino dos santos.' }
  ],
  LIG: [
    {
      id: 'livro-selado', tema: 'livro', t: 'O livro selado e o livrinho aberto',
      dn: [12], ap: [10, 22], dr: 'Dn 12:4, 9', ar: 'Ap 10:2, 8-11; 22:10',
      dt: 'Daniel recebe a ordem de fechar as palavras e selar o livro até o fim do tempo, quando muitos passariam lendo-o e a ciência se multiplicaria; quando pergunta pelo fim, ouve que as palavras estão fechadas e seladas até o tempo do fim.',
      at: 'João vê um anjo com um livrinho aberto na mão, recebe a ordem de tomá-lo e comê-lo, doce na boca e amargo no ventre, e de profetizar outra vez. No fim do livro, ouve que não deve selar as palavras da profecia, porque o tempo está próximo.',
      junto: 'O que foi selado em Daniel aparece aberto no Apocalipse. Na leitura historicista, o livrinho aberto é a parte de Daniel que só seria entendida no tempo do fim; o estudo das profecias de tempo no início do século XIX, doce na esperança e amargo no desapontamento de 1844 (o ano a que a leitura adventista chega por Dn 8:14), é lido como o cumprimento de Ap 10, seguido da ordem de profetizar outra vez.',
      refs: ['Dn 12:4, 9', 'Ap 10:2, 8-11', 'Ap 22:10'],
      go: '2300/ev-1844',
      cit: ['O Grande Conflito, cap. 18', 'Atos dos Apóstolos, cap. 57']
    },
    {
      id: 'revela', tema: 'livro', t: 'Deus revela o que há de acontecer',
      dn: [2], ap: [1, 4], dr: 'Dn 2:28-29, 45', ar: 'Ap 1:1, 19; 4:1',
      dt: 'Diante de Nabucodonosor, Daniel declara que há um Deus no céu que revela os segredos e fez saber ao rei o que há de ser no fim dos dias.',
      at: 'O Apocalipse se apresenta como revelação de Jesus Cristo, dada para mostrar aos seus servos as coisas que em breve devem acontecer; João escreve o que é e o que há de vir, e uma porta aberta no céu o chama para ver o que deve acontecer depois.',
      junto: 'Os dois livros partem da mesma afirmação: é Deus quem revela o futuro. Em Daniel o sonho de um rei abre a sequência dos reinos até o fim; no Apocalipse a revelação é dada a João para os servos de Deus. As duas profecias olham a história desde o trono de Deus e terminam no seu reino.',
      refs: ['Dn 2:28-29, 45', 'Ap 1:1, 19', 'Ap 4:1'],
      go: 'imperios/imp-babilonia'
    },
    {
      id: 'juramento', tema: 'tempo', t: 'O juramento sobre as águas',
      dn: [12], ap: [10], dr: 'Dn 12:6-7', ar: 'Ap 10:5-7',
      dt: 'O homem vestido de linho, sobre as águas do rio, levanta as duas mãos ao céu e jura por aquele que vive eternamente que tudo se cumpriria depois de um tempo, tempos e metade de um tempo.',
      at: 'O anjo que está sobre o mar e sobre a terra levanta a mão ao céu e jura por aquele que vive para todo o sempre que não haveria mais tempo, e que nos dias da sétima trombeta se cumpriria o mistério de Deus.',
      junto: 'As duas cenas são quase a mesma: um ser celestial sobre as águas, a mão erguida e um juramento pelo Eterno. Em Daniel o juramento fixa um período, o tempo, tempos e metade; no Apocalipse anuncia que não haveria mais tempo. Na leitura historicista, o anjo de Ap 10 fala depois de terminados os períodos proféticos de Daniel.',
      refs: ['Dn 12:6-7', 'Ap 10:5-7'],
      go: '1260/p-1260'
    },
    {
      id: 'animais', tema: 'reinos', t: 'Os animais que sobem do mar',
      dn: [7], ap: [13], dr: 'Dn 7:2-7', ar: 'Ap 13:1-2',
      dt: 'Daniel vê os quatro ventos agitando o mar grande e quatro animais subindo dele: um leão com asas de águia, um urso, um leopardo com quatro cabeças e um quarto animal terrível, com dentes de ferro e dez chifres.',
      at: 'João vê uma besta subindo do mar, com sete cabeças e dez chifres; é semelhante ao leopardo, tem pés de urso e boca de leão, e o dragão lhe dá o seu poder, o seu trono e grande autoridade.',
      junto: 'A besta do Apocalipse reúne os traços dos animais de Daniel, em ordem inversa: leopardo, urso e leão, com os dez chifres do quarto animal. Daniel olha para a frente, a partir de Babilônia; João olha para trás, do seu próprio tempo. Na leitura historicista, a besta do mar herda o poder dos impérios anteriores e continua o quarto reino.',
      refs: ['Dn 7:2-7', 'Ap 13:1-2'],
      go: 'imperios/sy-terrivel',
      cit: ['O Grande Conflito, cap. 25']
    },
    {
      id: 'chifres', tema: 'reinos', t: 'Os dez chifres',
      dn: [7], ap: [12, 13, 17], dr: 'Dn 7:7, 24', ar: 'Ap 12:3; 13:1; 17:12',
      dt: 'O quarto animal tem dez chifres, e o anjo explica que os dez chifres são dez reis que se levantariam daquele reino.',
      at: 'O dragão, a besta do mar e a besta escarlate têm dez chifres; em Ap 17 o anjo explica que são dez reis que ainda não tinham recebido o reino e que recebem poder, por uma hora, com a besta.',
      junto: 'Os dois livros dão a mesma chave: chifres são reis. Os dez chifres do quarto animal de Daniel reaparecem no dragão, na besta do mar e na besta de Ap 17. Na leitura historicista, são os reinos em que o Império Romano se dividiu; o mesmo número volta no Apocalipse para o fim da história.',
      refs: ['Dn 7:7, 24', 'Ap 12:3', 'Ap 13:1', 'Ap 17:12'],
      go: 'imperios/sy-dez-chifres'
    },
    {
      id: 'cabecas', tema: 'reinos', t: 'As cabeças e os reis',
      dn: [2, 7], ap: [17], dr: 'Dn 2:37-40; 7:17', ar: 'Ap 17:9-11',
      estudo: true,
      dt: 'Daniel explica a Nabucodonosor que ele é a cabeça de ouro e que depois dele viriam outros reinos, de prata, de bronze e de ferro; na visão do capítulo 7, os quatro animais são quatro reis que se levantariam da terra.',
      at: 'As sete cabeças da besta são sete montes e também sete reis: cinco já caíram, um existe e outro ainda não veio; e a besta que era e já não é, essa é também o oitavo, é dos sete e vai-se à perdição.',
      junto: 'Nos dois livros uma cabeça ou um animal representa um reino ou um rei. Daniel conta os reinos a partir de Babilônia; Ap 17 conta sete cabeças e um oitavo rei. A identificação de cada uma das sete cabeças não é unânime entre os intérpretes, e por isso a ligação está marcada como em estudo.',
      refs: ['Dn 2:37-40', 'Dn 7:17', 'Ap 17:9-11'],
      go: 'imperios/imp-divididos'
    },
    {
      id: 'boca', tema: 'chifre', t: 'A boca que fala contra o Altíssimo',
      dn: [7], ap: [13], dr: 'Dn 7:8, 20, 25', ar: 'Ap 13:5-6',
      dt: 'No meio dos dez chifres sobe um chifre pequeno, com olhos como de homem e uma boca que fala grandes coisas; ele fala palavras contra o Altíssimo e cuida em mudar os tempos e a lei.',
      at: 'À besta do mar é dada uma boca que fala grandes coisas e blasfêmias, e ela abre a boca contra Deus, para blasfemar do seu nome, do seu tabernáculo e dos que habitam no céu.',
      junto: 'A mesma boca arrogante aparece nos dois livros. O chifre pequeno de Daniel e a besta do mar do Apocalipse falam contra Deus e agem pelo mesmo período. Na leitura historicista, os dois descrevem o mesmo poder religioso e político, identificado tradicionalmente com o papado medieval.',
      refs: ['Dn 7:8, 20, 25', 'Ap 13:5-6'],
      go: 'imperios/sy-chifre-pequeno',
      cit: ['O Grande Conflito, cap. 3']
    },
    {
      id: 'guerra', tema: 'chifre', t: 'A guerra contra os santos',
      dn: [7], ap: [13, 12], dr: 'Dn 7:21, 25', ar: 'Ap 13:7; 12:13-17',
      dt: 'Daniel vê o chifre pequeno fazer guerra contra os santos e vencê-los, até que vem o Ancião de Dias; os santos seriam entregues na sua mão por um tempo, tempos e metade de um tempo.',
      at: 'À besta do mar é permitido fazer guerra aos santos e vencê-los; em Ap 12 o dragão persegue a mulher, que é sustentada no deserto, e vai fazer guerra ao resto da sua semente.',
      junto: 'A perseguição tem a mesma forma e o mesmo prazo nos dois livros. O chifre que vence os santos em Daniel é a besta que vence os santos no Apocalipse, e o dragão por trás dela persegue a mulher no deserto. Na leitura historicista, esse período de perseguição começa em 538 d.C., data tomada da história e não do texto.',
      refs: ['Dn 7:21, 25', 'Ap 13:7', 'Ap 12:13-17'],
      go: '1260/ev-538'
    },
    {
      id: 'estrelas', tema: 'chifre', t: 'As estrelas lançadas por terra',
      dn: [8], ap: [12], dr: 'Dn 8:10-11', ar: 'Ap 12:3-4, 9',
      dt: 'O chifre que cresce até o exército do céu lança por terra parte do exército e das estrelas e as pisa; engrandece-se até o príncipe do exército, tira-lhe o contínuo sacrifício e lança por terra o lugar do seu santuário.',
      at: 'O grande dragão vermelho arrasta com a cauda a terça parte das estrelas do céu e as lança sobre a terra; o texto o identifica como a antiga serpente, chamada o Diabo e Satanás.',
      junto: 'Nos dois livros um poder se levanta até o céu e lança estrelas por terra. Daniel mostra o chifre que ataca o príncipe do exército e o seu santuário; o Apocalipse mostra o dragão, a quem o próprio texto nomeia Satanás. Na leitura historicista, o Apocalipse revela assim quem age por trás dos poderes que perseguem na terra.',
      refs: ['Dn 8:10-11', 'Ap 12:3-4, 9'],
      go: 'imperios/sy-chifre-pequeno'
    },
    {
      id: 'fogo', tema: 'chifre', t: 'O fim no fogo',
      dn: [7], ap: [19, 20], dr: 'Dn 7:11, 26', ar: 'Ap 19:20; 20:10',
      dt: 'Por causa das grandes palavras do chifre, o animal é morto e o seu corpo é entregue ao fogo; quando o juízo se assenta, tiram ao chifre o seu domínio, para o destruir e desfazer até o fim.',
      at: 'A besta e o falso profeta são presos e lançados vivos no lago de fogo; depois dos mil anos, o diabo, que enganava as nações, é lançado no lago onde estão a besta e o falso profeta.',
      junto: 'Os dois livros terminam a história do poder perseguidor no fogo. Em Daniel o juízo tira o domínio do chifre e o animal é queimado; no Apocalipse a besta, o falso profeta e por fim o próprio dragão são lançados no lago de fogo. O mal não é esquecido: é julgado e tem fim.',
      refs: ['Dn 7:11, 26', 'Ap 19:20', 'Ap 20:10'],
      go: 'finais/ev-juizo-final'
    },
    {
      id: 'tempo-tempos', tema: 'tempo', t: 'Tempo, tempos e metade de um tempo',
      dn: [7, 12], ap: [11, 12, 13], dr: 'Dn 7:25; 12:7', ar: 'Ap 11:2-3; 12:6, 14; 13:5',
      dt: 'Os santos seriam entregues na mão do chifre pequeno por um tempo, tempos e metade de um tempo; em Dn 12 o homem vestido de linho jura que as coisas se cumpririam depois do mesmo período.',
      at: 'O Apocalipse conta o mesmo período de três jeitos: a cidade santa pisada por 42 meses e as testemunhas profetizando 1260 dias; a mulher sustentada no deserto 1260 dias, ou um tempo, tempos e metade de um tempo; a besta agindo 42 meses.',
      junto: 'É uma só profecia de tempo, contada de três jeitos. Três tempos e meio, 42 meses e 1260 dias são a mesma duração: o próprio Apocalipse dá ao deserto da mulher duas delas, 1260 dias (12:6) e um tempo, tempos e metade (12:14), e conta em 42 meses a cidade pisada (11:2) e o poder da besta (13:5). Na leitura historicista, pelo princípio de um dia por um ano, são 1260 anos de supremacia papal, de 538 a 1798 d.C., datas tomadas da história.',
      refs: ['Dn 7:25', 'Dn 12:7', 'Ap 11:2-3', 'Ap 12:6, 14', 'Ap 13:5'],
      go: '1260/p-1260',
      cit: ['O Grande Conflito, cap. 15']
    },
    {
      id: 'ferida', tema: 'chifre', t: 'O domínio tirado e a ferida mortal',
      dn: [7], ap: [13], dr: 'Dn 7:26', ar: 'Ap 13:3, 10, 12',
      dt: 'Quando o juízo se assenta, tiram ao chifre pequeno o seu domínio, para o destruir e o desfazer até o fim.',
      at: 'Uma das cabeças da besta parece ferida de morte, mas a ferida mortal é curada e toda a terra se maravilha; quem leva em cativeiro vai para o cativeiro, e a besta que saiu da terra faz adorar a primeira, cuja ferida foi curada.',
      junto: 'Daniel fala do domínio tirado; o Apocalipse mostra a ferida e também a cura. Na leitura historicista, a ferida mortal é a perda do poder político do papado, simbolizada pela prisão do papa em 1798, ao fim dos 1260 anos; a cura anuncia a recuperação desse poder antes do fim.',
      refs: ['Dn 7:26', 'Ap 13:3, 10, 12'],
      go: '1260/ev-1798',
      cit: ['O Grande Conflito, cap. 25']
    },
    {
      id: 'trono', tema: 'juizo', t: 'O trono e os livros abertos',
      dn: [7], ap: [4, 5, 20], dr: 'Dn 7:9-10', ar: 'Ap 4:2-5; 5:11; 20:12',
      dt: 'Tronos são postos e o Ancião de Dias se assenta, com vestes brancas como a neve e um trono de chamas de fogo; de diante dele sai um rio de fogo, milhares de milhares o servem, o juízo se assenta e os livros são abertos.',
      at: 'João vê um trono no céu, com relâmpagos e vozes e sete lâmpadas de fogo diante dele; ao redor, milhões de milhões de anjos; e no fim os mortos são julgados pelas coisas escritas nos livros.',
      junto: 'As mesmas imagens de trono, fogo, multidões que servem e livros abertos descrevem o juízo nos dois livros. Daniel vê o tribunal se reunir antes que o reino seja dado aos santos; o Apocalipse abre a sala do trono e mostra o juízo pelos livros. Na leitura adventista, a cena de Dn 7 é o juízo investigativo, que começa em 1844 d.C. ao fim das 2300 tardes e manhãs.',
      refs: ['Dn 7:9-10', 'Ap 4:2-5', 'Ap 5:11', 'Ap 20:12'],
      go: '2300/ev-1844',
      cit: ['O Grande Conflito, cap. 28']
    },
    {
      id: 'santuario', tema: 'juizo', t: 'O santuário e a hora do juízo',
      dn: [8], ap: [14, 11], dr: 'Dn 8:14', ar: 'Ap 14:6-7; 11:19',
      dt: 'À pergunta sobre até quando duraria a visão, a resposta é: até duas mil e trezentas tardes e manhãs, e então o santuário seria justificado.',
      at: 'Um anjo voa pelo meio do céu com o evangelho eterno e clama que é chegada a hora do juízo de Deus; em Ap 11 o templo de Deus se abre no céu e a arca da aliança é vista no seu templo.',
      junto: 'Daniel marca o tempo; o Apocalipse anuncia que a hora chegou. Na leitura adventista, as 2300 tardes e manhãs são anos contados a partir do decreto de 457 a.C. (Ed 7) e terminam em 1844 d.C., quando Cristo começa a obra final do santuário celestial; a mensagem do primeiro anjo e a arca vista no templo do céu apontam para essa mesma obra.',
      refs: ['Dn 8:14', 'Ap 14:6-7', 'Ap 11:19'],
      go: '2300/p-2300',
      cit: ['O Grande Conflito, cap. 23–24']
    },
    {
      id: 'medir', tema: 'juizo', t: 'O santuário pisado e medido',
      dn: [8], ap: [11], dr: 'Dn 8:11-13', ar: 'Ap 11:1-2',
      dt: 'O chifre tira o contínuo sacrifício e lança por terra o lugar do santuário e a verdade; um santo pergunta até quando o santuário e o exército seriam entregues para serem pisados.',
      at: 'João recebe uma cana e a ordem de medir o templo de Deus, o altar e os que nele adoram, deixando de fora o átrio, entregue às nações que pisariam a cidade santa por 42 meses.',
      junto: 'Nos dois livros o que é de Deus é pisado por um tempo contado. Em Daniel um santo pergunta até quando o santuário e o exército seriam pisados; no Apocalipse João recebe a ordem de medir o templo, o altar e os adoradores e de deixar de fora o átrio, entregue às nações. Na leitura adventista, medir o templo lembra o juízo e a volta da atenção ao santuário celestial depois de longos séculos em que a verdade foi lançada por terra.',
      refs: ['Dn 8:11-13', 'Ap 11:1-2'],
      go: '2300/sy-santuario'
    },
    {
      id: 'cordeiro', tema: 'reino', t: 'O Messias tirado e o Cordeiro morto',
      dn: [9], ap: [5], dr: 'Dn 9:24-27', ar: 'Ap 5:6, 9-12',
      dt: 'Setenta semanas são determinadas para acabar com a transgressão, expiar a iniquidade e trazer a justiça eterna; depois das sessenta e duas semanas o Messias seria desarraigado; o concerto seria confirmado com muitos por uma semana, e na metade da semana cessariam o sacrifício e a oferta de manjares.',
      at: 'No meio dos anciãos está um Cordeiro, como havendo sido morto; ele é digno de abrir o livro porque foi morto e com o seu sangue comprou para Deus gente de toda tribo, língua, povo e nação.',
      junto: 'Daniel anuncia a morte do Messias; o Apocalipse mostra o Cordeiro que foi morto e agora está no céu, junto ao trono. Na leitura adventista, é o próprio Messias quem confirma o concerto e, com o seu sacrifício, faz cessar as ofertas do templo; no Apocalipse, esse sacrifício é o que torna o Cordeiro digno de abrir o livro. Na leitura historicista, as setenta semanas são 490 anos a partir do decreto de 457 a.C. (Ed 7), com a cruz no meio da última semana.',
      refs: ['Dn 9:24-27', 'Ap 5:6, 9-12'],
      go: '2300/ev-crucifixao',
      cit: ['O Desejado de Todas as Nações, cap. 23']
    },
    {
      id: 'linho', tema: 'reino', t: 'O homem vestido de linho',
      dn: [10], ap: [1], dr: 'Dn 10:5-10', ar: 'Ap 1:13-17',
      dt: 'Junto ao rio Hidéquel, Daniel vê um homem vestido de linho, cingido de ouro, com o rosto como um relâmpago, olhos como tochas de fogo e voz como a de uma multidão; perde as forças e cai com o rosto em terra, até que uma mão o toca.',
      at: 'João vê alguém semelhante ao Filho do homem, vestido até os pés e cingido com um cinto de ouro, com olhos como chama de fogo e voz como de muitas águas; cai a seus pés como morto, e ele põe sobre João a mão direita e diz: não temas.',
      junto: 'As duas visões se parecem quase traço por traço: o cinto de ouro, os olhos de fogo, a voz poderosa, o profeta caído e a mão que o toca. No Apocalipse a figura é o Cristo ressuscitado, que esteve morto e vive. Tradicionalmente, a figura de Dn 10 também é lida como o próprio Cristo, e as duas visões, como visões da mesma pessoa.',
      refs: ['Dn 10:5-10', 'Ap 1:13-17'],
      go: 'panorama/ev-crucifixao'
    },
    {
      id: 'nuvens', tema: 'reino', t: 'O Filho do homem nas nuvens',
      dn: [7], ap: [1, 14], dr: 'Dn 7:13-14', ar: 'Ap 1:7; 14:14-16',
      dt: 'Nas visões da noite vem com as nuvens do céu um como o Filho do homem; é levado ao Ancião de Dias e recebe domínio, honra e um reino que não será destruído.',
      at: 'Eis que vem com as nuvens, e todo olho o verá; em Ap 14 João vê sobre uma nuvem branca alguém semelhante ao Filho do homem, com uma coroa de ouro e uma foice, que ceifa a terra.',
      junto: 'O Filho do homem que vem com as nuvens é a mesma figura nos dois livros. Em Daniel ele vem ao Ancião de Dias para receber o reino; no Apocalipse vem à terra, visível a todos, para a colheita. Os evangelhos usam as mesmas palavras para a segunda vinda de Jesus.',
      refs: ['Dn 7:13-14', 'Ap 1:7', 'Ap 14:14-16'],
      go: 'finais/ev-segunda-vinda',
      cit: ['O Grande Conflito, cap. 40']
    },
    {
      id: 'miguel', tema: 'reino', t: 'Miguel, o grande príncipe',
      dn: [10, 12], ap: [12], dr: 'Dn 10:13, 21; 12:1', ar: 'Ap 12:7-9',
      dt: 'Miguel, um dos primeiros príncipes, vem ajudar contra o príncipe da Pérsia e é chamado o príncipe do povo de Daniel; no tempo do fim, Miguel, o grande príncipe, se levanta a favor dos filhos do seu povo.',
      at: 'Há batalha no céu: Miguel e os seus anjos batalham contra o dragão e os seus anjos, e o grande dragão, a antiga serpente, é lançado na terra.',
      junto: 'Só Daniel, Judas e o Apocalipse falam do arcanjo Miguel, e nos dois livros proféticos ele luta pelo povo de Deus. Em Daniel enfrenta os poderes por trás dos reinos e se levanta no fim; no Apocalipse vence o dragão no céu. Tradicionalmente, na leitura adventista, Miguel é um nome de Cristo como chefe dos exércitos do céu.',
      refs: ['Dn 10:13, 21', 'Dn 12:1', 'Ap 12:7-9'],
      go: 'panorama/ev-rebeliao-lucifer',
      cit: ['Patriarcas e Profetas, cap. 1']
    },
    {
      id: 'pedra', tema: 'reino', t: 'A pedra e o Reino que não acaba',
      dn: [2], ap: [11, 19], dr: 'Dn 2:34-35, 44', ar: 'Ap 11:15; 19:11-16',
      dt: 'Uma pedra cortada sem auxílio de mãos fere a estátua nos pés e a esmiúça, e a pedra se torna um grande monte que enche a terra; nos dias desses reis, o Deus do céu levantará um reino que não será jamais destruído.',
      at: 'Ao som da sétima trombeta, vozes no céu dizem que os reinos do mundo vieram a ser de nosso Senhor e do seu Cristo; o céu se abre e o Cavaleiro Fiel e Verdadeiro vem como Rei dos reis e Senhor dos senhores.',
      junto: 'O fim é o mesmo nos dois livros: o reino de Deus põe fim aos reinos humanos. A pedra que não foi cortada por mãos corresponde ao Rei que desce do céu; o monte que enche a terra, aos reinos do mundo que passam a ser do Senhor. Nenhuma mão humana traz esse reino.',
      refs: ['Dn 2:34-35, 44', 'Ap 11:15', 'Ap 19:11-16'],
      go: 'imperios/sy-pedra',
      cit: ['Profetas e Reis, cap. 40']
    },
    {
      id: 'santos', tema: 'reino', t: 'O reino dado aos santos',
      dn: [7], ap: [20, 21, 22], dr: 'Dn 7:18, 22, 27', ar: 'Ap 20:4; 21:1-4; 22:5',
      dt: 'Os santos do Altíssimo recebem o reino e o possuem para todo o sempre; o juízo é dado a favor deles, e o reino e o domínio debaixo de todo o céu são dados ao povo dos santos.',
      at: 'João vê tronos e os que se assentam sobre eles reinando com Cristo mil anos; depois, um novo céu e uma nova terra, Deus habitando com os homens, e os servos reinando para todo o sempre.',
      junto: 'A perseguição dos santos termina nos dois livros com o reino nas mãos deles. Daniel diz que o juízo é feito a favor dos santos e que eles possuem o reino para sempre; o Apocalipse mostra os tronos, o reinado com Cristo e a nova terra. O que Daniel promete, o Apocalipse descreve.',
      refs: ['Dn 7:18, 22, 27', 'Ap 20:4', 'Ap 21:1-4', 'Ap 22:5'],
      go: 'finais/p-milenio',
      cit: ['O Grande Conflito, cap. 42']
    },
    {
      id: 'dez-dias', tema: 'adoracao', t: 'A prova de dez dias',
      dn: [1], ap: [2], dr: 'Dn 1:12-15', ar: 'Ap 2:10',
      dt: 'Daniel pede que os jovens sejam provados dez dias com legumes e água; ao fim dos dez dias, eles aparecem com melhor aparência que todos os que comiam do manjar do rei.',
      at: 'À igreja de Esmirna Jesus diz que não tema o que vai sofrer: o diabo lançaria alguns na prisão para serem tentados, e teriam tribulação de dez dias; quem fosse fiel até a morte receberia a coroa da vida.',
      junto: 'Nos dois livros a fidelidade é provada por dez dias. Daniel e os amigos são fiéis numa corte estrangeira e Deus os honra; a igreja de Esmirna é chamada a ser fiel até a morte. Na leitura historicista, os dez dias de Esmirna são os dez anos da perseguição iniciada por Diocleciano em 303 d.C. e encerrada pelo edito de Milão, em 313; as datas são tomadas da história.',
      refs: ['Dn 1:12-15', 'Ap 2:10'],
      go: 'panorama/ev-cativeiro-daniel',
      cit: ['Profetas e Reis, cap. 39']
    },
    {
      id: 'imagem', tema: 'adoracao', t: 'A imagem que manda adorar',
      dn: [3], ap: [13], dr: 'Dn 3:1, 5-6', ar: 'Ap 13:14-15, 18',
      dt: 'Nabucodonosor levanta uma imagem de ouro de sessenta côvados de altura e seis de largura e manda que todos a adorem ao som da música, sob pena de serem lançados na fornalha; os três jovens respondem que o seu Deus pode livrá-los e que, mesmo que não livre, não adorarão a imagem.',
      at: 'A besta da terra manda fazer uma imagem à besta e lhe dá espírito para que fale e faça matar todos os que não a adorarem; o número da besta é número de homem, seiscentos e sessenta e seis.',
      junto: 'Na leitura adventista, a cena do campo de Dura se repete no fim. Nos dois livros há uma imagem, uma ordem de adoração para todos e a pena de morte para quem recusar; até o seis volta nas duas cenas, na imagem de sessenta côvados por seis e no número da besta, seiscentos e sessenta e seis. A fidelidade dos três jovens é o modelo dos que, no fim, não adoram a besta nem a sua imagem.',
      refs: ['Dn 3:1, 5-6, 17-18', 'Ap 13:14-15, 18'],
      go: 'finais/ev-marca-besta',
      cit: ['Profetas e Reis, cap. 41']
    },
    {
      id: 'decreto', tema: 'adoracao', t: 'O decreto contra a oração e a lei',
      dn: [6], ap: [13, 14, 12], dr: 'Dn 6:7-10', ar: 'Ap 13:15-17; 14:12; 12:17',
      dt: 'Os príncipes fazem o rei assinar um decreto que não podia ser revogado: por trinta dias ninguém pediria nada a deus ou homem senão ao rei. Daniel, sabendo do decreto, continua orando três vezes ao dia com as janelas abertas para Jerusalém.',
      at: 'A besta da terra faz com que ninguém possa comprar nem vender sem a marca e manda matar os que não adoram a imagem; os santos são os que guardam os mandamentos de Deus e a fé de Jesus, e o dragão faz guerra ao resto da semente da mulher.',
      junto: 'Na leitura adventista, o decreto de Dario prefigura o decreto final. Em Daniel uma lei humana proíbe a oração ao verdadeiro Deus; no Apocalipse uma lei humana impõe a adoração falsa. Nos dois casos o povo de Deus é reconhecido por continuar fiel à lei de Deus, e Deus o livra.',
      refs: ['Dn 6:7-10', 'Ap 13:15-17', 'Ap 14:12', 'Ap 12:17'],
      go: 'finais/sy-marca',
      cit: ['Profetas e Reis, cap. 44', 'O Grande Conflito, cap. 39']
    },
    {
      id: 'babilonia', tema: 'adoracao', t: 'Babilônia, a grande',
      dn: [4, 5], ap: [14, 17, 18], dr: 'Dn 4:30; 5:2-4, 25-31', ar: 'Ap 14:8; 17:4-5; 18:2',
      dt: 'Nabucodonosor se gloria da grande Babilônia que edificou; Belsazar bebe nos vasos do templo e louva deuses de ouro e prata, a escrita na parede anuncia o fim do reino e naquela mesma noite a cidade cai.',
      at: 'Um anjo anuncia que caiu Babilônia, a grande; a mulher vestida de púrpura e ouro leva na testa o nome Babilônia, a grande, mãe das prostituições, e outro anjo clama que ela caiu e se tornou morada de demônios.',
      junto: 'A Babilônia histórica de Daniel dá nome e imagem à Babilônia do Apocalipse. Lá, o orgulho do rei e a profanação do que era santo levam à queda numa só noite; aqui, a mesma confusão de orgulho e falsa adoração cai de uma vez. Na leitura historicista, a Babilônia do fim é a religião que se afastou da verdade e se uniu aos poderes da terra.',
      refs: ['Dn 4:30', 'Dn 5:2-4, 25-31', 'Ap 14:8', 'Ap 17:4-5', 'Ap 18:2'],
      go: 'finais/sy-tres-anjos',
      cit: ['Profetas e Reis, cap. 43', 'O Grande Conflito, cap. 21']
    },
    {
      id: 'eufrates', tema: 'adoracao', t: 'O Eufrates seca',
      dn: [5], ap: [16], dr: 'Dn 5:30-31', ar: 'Ap 16:12; 17:15',
      dt: 'Naquela mesma noite Belsazar é morto, e Dario, o medo, recebe o reino.',
      at: 'O sexto anjo derrama a sua taça sobre o grande rio Eufrates, e a sua água seca para preparar o caminho dos reis do oriente; as águas sobre as quais a mulher se assenta são povos, multidões, nações e línguas.',
      junto: 'A queda de Babilônia veio pelo rio. Isaías anunciou que Deus secaria os rios e chamou Ciro pelo nome; segundo os historiadores antigos, os persas entraram na cidade pelo leito do Eufrates, desviado. No Apocalipse o Eufrates seca para os reis que vêm do oriente, e como as águas são povos, a leitura historicista vê nisso a retirada do apoio dos povos à Babilônia do fim.',
      refs: ['Dn 5:30-31', 'Is 44:27-28', 'Ap 16:12', 'Ap 17:15'],
      go: 'finais/ev-pragas',
      cit: ['Profetas e Reis, cap. 43']
    },
    {
      id: 'angustia', tema: 'juizo', t: 'O tempo de angústia',
      dn: [12], ap: [15, 16, 22, 20], dr: 'Dn 12:1', ar: 'Ap 15:8; 22:11; 20:15',
      dt: 'Quando Miguel se levanta, vem um tempo de angústia qual nunca houve desde que há nação; mas será livrado o povo de Deus, todo aquele que se achar escrito no livro.',
      at: 'O templo se enche de fumaça e ninguém pode entrar até que se cumpram as sete pragas; o injusto continua injusto e o santo continua santo; e quem não se acha escrito no livro da vida é lançado no lago de fogo.',
      junto: 'Na leitura adventista, Daniel resume em um verso o que o Apocalipse desdobra em vários capítulos: o levantar-se de Miguel corresponde ao templo fechado e à decisão final de cada um; o tempo de angústia, às sete pragas; o livro em que o povo se acha escrito, ao livro da vida. Nessa leitura, é o fim da intercessão de Cristo, antes da sua volta.',
      refs: ['Dn 12:1', 'Ap 15:8', 'Ap 22:11', 'Ap 20:15'],
      go: 'finais/ev-angustia',
      cit: ['O Grande Conflito, cap. 39']
    },
    {
      id: 'ressurreicao', tema: 'reino', t: 'As duas ressurreições',
      dn: [12], ap: [20], dr: 'Dn 12:2-3', ar: 'Ap 20:4-6, 12-13',
      dt: 'Muitos dos que dormem no pó da terra ressuscitarão, uns para a vida eterna e outros para vergonha e desprezo eterno; os sábios resplandecerão como o firmamento.',
      at: 'Os que não adoraram a besta vivem e reinam com Cristo mil anos: é a primeira ressurreição; os demais mortos só vivem depois dos mil anos, e são julgados diante do grande trono branco.',
      junto: 'Daniel fala de uma ressurreição com dois destinos; o Apocalipse separa os dois grupos por mil anos. A primeira ressurreição é a dos santos, para a vida; a segunda, dos demais, para o juízo. O que Daniel vê como um único horizonte, o Apocalipse mostra em dois momentos.',
      refs: ['Dn 12:2-3', 'Ap 20:4-6, 12-13'],
      go: 'finais/p-milenio',
      cit: ['O Grande Conflito, cap. 40']
    },
    {
      id: 'armagedom', tema: 'chifre', t: 'O rei do norte e o Armagedom',
      dn: [11], ap: [16], dr: 'Dn 11:44-45', ar: 'Ap 16:13-16',
      estudo: true,
      dt: 'Rumores do oriente e do norte espantam o rei do norte, que sai com grande furor para destruir; arma as tendas do seu palácio entre o mar grande, no monte santo e glorioso, mas chega ao seu fim, e não há quem o socorra.',
      at: 'Da boca do dragão, da besta e do falso profeta saem espíritos de demônios que reúnem os reis de toda a terra para a batalha do grande dia do Deus Todo-poderoso, no lugar chamado em hebraico Armagedom.',
      junto: 'Os dois textos descrevem a última reunião das forças contra Deus e o seu fim. Em Daniel o rei do norte arma as tendas no monte santo e glorioso e chega ao fim sem socorro; no Apocalipse os reis são reunidos no Armagedom. A identificação do rei do norte nos versos finais de Dn 11 ainda é discutida entre os intérpretes, e por isso a ligação está marcada como em estudo.',
      refs: ['Dn 11:44-45', 'Ap 16:13-16'],
      go: 'finais/ev-pragas'
    }
  ],

  // The texts of the page's guide ("Início e como usar"), read by js/guia.js; its legend and
  // cards are one per theme of TEMAS.
  GUIA: {
    title: 'Daniel e Apocalipse',
    open: 'Abrir a ponte',
    eyebrow: 'Profecia · Daniel · Apocalipse',
    h1: ['Dois livros, ', 'uma só profecia'],
    p: 'Daniel recebeu a ordem de <b>selar</b> o seu livro até o tempo do fim; João viu na mão de um anjo um livrinho <b>aberto</b>. Esta página liga cada capítulo de Daniel aos capítulos do Apocalipse que falam da mesma coisa e explica, em cada ligação, <b>como um completa o outro</b>.',
    first: ['link', 'Ver a ponte', 'ponte'],
    demoLabel: 'Exemplo: tempo, tempos e metade de Daniel 7 são os 1260 dias de Apocalipse 12 e os 42 meses de Apocalipse 13',
    demoBtn: 'Ligar os textos',
    row: [
      { n: 'Daniel 7', i: 'scroll', c: 'biblia', s: '3½ tempos', start: true },
      { chip: '=' },
      { n: 'Apoc. 12', i: 'book', c: 'igreja', s: '1260 dias' },
      { chip: '=' },
      { n: 'Apoc. 13', i: 'beast', c: 'calc', s: '42 meses', fim: true }
    ],
    steps: [
      ['Veja a ponte', 'Os capítulos de Daniel ficam de um lado e os do Apocalipse do outro. Passe o mouse ou toque num capítulo para acender as suas ligações; os botões dos temas filtram a ponte.'],
      ['Abra uma ligação', 'Toque numa linha ou num cartão para abrir o painel: o que Daniel diz, o que o Apocalipse diz, como se completam, os textos bíblicos e os escritos do Espírito de Profecia.'],
      ['Siga tema por tema', 'Abaixo da ponte as ligações estão agrupadas por tema: os reinos, o poder que persegue, os tempos, o juízo, a adoração e o Reino eterno. As setas ‹ › passam de uma ligação à outra.']
    ],
    legendH: 'Os temas e as cores',
    legend: null, // one row per theme, then legendExtra
    legendExtra: [{ i: 'warning', c: 'alerta', t: 'Em estudo', d: 'Ligações aceitas cujos detalhes ainda são discutidos entre os intérpretes adventistas.' }],
    cmds: [
      ['Ir para um tema', 'Botões coloridos embaixo da tela', 'Botões embaixo'],
      ['Abrir uma ligação', 'Clique na linha ou no cartão', 'Toque na linha ou no cartão'],
      ['Abrir um capítulo', 'Clique no capítulo da ponte', 'Toque no capítulo'],
      ['Ligação anterior ou seguinte', '<kbd>←</kbd> <kbd>→</kbd> com o painel aberto', 'Setas ‹ › do painel'],
      ['Buscar', '<kbd>Ctrl</kbd> <kbd>K</kbd> (aceita “Dn 7”)', 'Campo de busca']
    ],
    cardsH: 'Escolha um tema',
    cards: null, // one per theme
    foot: 'Textos da Almeida Revista e Corrigida (1911), com link para a Almeida Revista e Atualizada. Interpretação na linha historicista adventista; os pontos marcados “em estudo” ainda são discutidos.'
  }
};
