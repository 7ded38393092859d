/* The tabernacle of the desert: its ten objects and areas, the path from the gate to the ark,
   the two services, the high priest's garments, the meaning of its colours and materials, and
   the views of the plan drawn by js/santuario-planta.js. Measures follow Êxodo 25–40, in cubits
   (1 côvado ≈ 45 cm). Data only; publishes SANTUARIO. */
var SANTUARIO = {
  itens: [
    {
      id: 'porta', n: 'A porta do pátio', a: 'Pátio', c: '#5b6fb0',
      med: '20 côvados de largura (cerca de 9 m)',
      mat: 'Cortina de azul, púrpura, carmesim e linho fino torcido, obra de bordador, presa a quatro colunas com bases de bronze.',
      d: 'Era a única entrada do pátio, sempre do lado do nascente. Larga e colorida, ficava à vista de todo o acampamento, e quem trazia a sua oferta entrava por ela e por nenhum outro lugar.',
      sig: 'Jesus se apresentou como a porta: quem entra por ele é salvo. Há um só caminho até Deus, e ele está aberto a todos os que vêm.',
      refs: ['Êx 27:16', 'Êx 38:18', 'Jo 10:9', 'Jo 14:6']
    },
    {
      id: 'altar', n: 'O altar do holocausto', a: 'Pátio', c: '#b8733a',
      med: '5 × 5 côvados, 3 de altura (cerca de 2,3 × 2,3 × 1,4 m)',
      mat: 'Madeira de acácia coberta de bronze, com uma grelha de bronze, quatro pontas nos cantos e varas para o transporte.',
      d: 'Logo depois da porta ficava o altar, onde se ofereciam os animais do sacrifício. O fogo ardia sobre ele continuamente, e o sangue era derramado à sua base e posto nas suas pontas.',
      sig: 'Aponta para a cruz: Jesus é o Cordeiro de Deus, que tira o pecado do mundo. Sem derramamento de sangue não há perdão, e o sangue que perdoa é o dele.',
      refs: ['Êx 27:1-8', 'Êx 38:1-7', 'Lv 1:3-5', 'Jo 1:29', 'Hb 9:22']
    },
    {
      id: 'pia', n: 'A pia de bronze', a: 'Pátio', c: '#c08a4a',
      med: 'O texto não dá as medidas',
      mat: 'Bronze feito dos espelhos das mulheres que serviam à porta da tenda, sobre uma base também de bronze.',
      d: 'Ficava entre o altar e a tenda, cheia de água. Os sacerdotes lavavam nela as mãos e os pés antes de entrar na tenda ou de servir no altar, para que não morressem.',
      sig: 'Lembra a purificação que Cristo opera: ele purifica a sua igreja pela palavra e nos salva pela regeneração e pela renovação do Espírito Santo.',
      refs: ['Êx 30:17-21', 'Êx 38:8', 'Tt 3:5', 'Ef 5:25-26']
    },
    {
      id: 'tenda', n: 'A tenda do tabernáculo', a: 'Tenda', c: '#c9a227',
      med: '30 × 10 côvados (cerca de 13,5 × 4,5 m)',
      mat: '48 tábuas de acácia cobertas de ouro sobre 96 bases de prata, e quatro coberturas: cortinas de linho com querubins, pelos de cabra, peles de carneiro tintas de vermelho e, por cima, peles de texugo.',
      d: 'Deus pediu a Moisés um santuário para habitar no meio do seu povo. A tenda tinha duas salas, o lugar santo e o lugar santíssimo, e foi feita conforme o modelo mostrado no monte.',
      sig: 'Em Cristo, o Verbo se fez carne e habitou entre nós, como Deus na tenda. E a tenda terrestre era cópia do santuário do céu, onde Cristo serve hoje como sumo sacerdote.',
      refs: ['Êx 25:8-9', 'Êx 26:1-14', 'Êx 26:15-30', 'Jo 1:14', 'Hb 8:1-2']
    },
    {
      id: 'candelabro', n: 'O candelabro de ouro', a: 'Lugar santo', c: '#d9a520',
      med: 'Um talento de ouro puro (cerca de 34 kg)',
      mat: 'Ouro puro batido numa só peça, com uma haste central e seis braços, enfeitados de cálices, maçãs e flores.',
      d: 'Ficava no lado sul do lugar santo e era a única luz da sala. As suas sete lâmpadas queimavam azeite puro de oliveira e eram preparadas pelos sacerdotes de manhã e à tarde.',
      sig: 'Jesus se apresentou como a luz do mundo. No Apocalipse, João o vê no meio de sete candeeiros, que são as sete igrejas, e ele se apresenta como aquele que anda no meio deles (Ap 2:1), cuidando das igrejas que devem levar essa luz.',
      refs: ['Êx 25:31-40', 'Êx 27:20-21', 'Jo 8:12', 'Ap 1:12-13, 20; 2:1']
    },
    {
      id: 'mesa', n: 'A mesa dos pães da proposição', a: 'Lugar santo', c: '#d9a520',
      med: '2 × 1 côvado, 1,5 de altura (cerca de 90 × 45 × 70 cm)',
      mat: 'Madeira de acácia coberta de ouro puro, com uma moldura de ouro ao redor e argolas para as varas.',
      d: 'Ficava no lado norte do lugar santo. Sobre ela estavam doze pães, em duas fileiras de seis, renovados a cada sábado; os pães retirados eram comidos pelos sacerdotes.',
      sig: 'Jesus se apresentou como o pão da vida, que sacia quem vem a ele. Os doze pães diante de Deus lembram que ele sustenta todo o seu povo.',
      refs: ['Êx 25:23-30', 'Lv 24:5-9', 'Jo 6:35']
    },
    {
      id: 'incenso', n: 'O altar de incenso', a: 'Lugar santo', c: '#d9a520',
      med: '1 × 1 côvado, 2 de altura (cerca de 45 × 45 × 90 cm)',
      mat: 'Madeira de acácia coberta de ouro puro, com quatro pontas e uma coroa de ouro ao redor.',
      d: 'Ficava diante do véu, o mais perto da arca no lugar santo. Todas as manhãs e todas as tardes o sacerdote queimava sobre ele um incenso de receita própria, que não podia ser usado para outro fim.',
      sig: 'O incenso sobe com as orações dos santos. Cristo vive sempre para interceder por nós, e as nossas orações chegam a Deus pelos méritos dele.',
      refs: ['Êx 30:1-10', 'Êx 30:34-38', 'Ap 8:3-4', 'Hb 7:25']
    },
    {
      id: 'veu', n: 'O véu', a: 'Entre as duas salas', c: '#7a4fa0',
      med: '10 × 10 côvados',
      mat: 'Azul, púrpura, carmesim e linho fino torcido, com querubins bordados, pendurado em quatro colunas de acácia cobertas de ouro.',
      d: 'Separava o lugar santo do lugar santíssimo. Só o sumo sacerdote passava além dele, uma vez por ano, no Dia da Expiação.',
      sig: 'Na morte de Jesus o véu do templo se rasgou de alto a baixo. Por meio dele, caminho novo e vivo, temos acesso à presença de Deus.',
      refs: ['Êx 26:31-33', 'Mt 27:51', 'Hb 10:19-20']
    },
    {
      id: 'arca', n: 'A arca da aliança', a: 'Lugar santíssimo', c: '#d9a520',
      med: '2,5 × 1,5 côvados, 1,5 de altura (cerca de 1,1 m × 70 cm × 70 cm)',
      mat: 'Madeira de acácia coberta de ouro por dentro e por fora; a tampa, o propiciatório, de ouro puro, com dois querubins de ouro batido.',
      d: 'Era a peça central do lugar santíssimo, onde Hebreus 9:4 põe também o incensário de ouro. Dentro dela Moisés pôs o testemunho, as tábuas da lei; de cima do propiciatório, do meio dos querubins, Deus prometeu vir a Moisés e falar com ele tudo o que ordenasse para os filhos de Israel.',
      sig: 'A lei fica debaixo do propiciatório, onde se aspergia o sangue: a justiça e a misericórdia se encontram. Cristo é aquele a quem Deus propôs “para propiciação pela fé no seu sangue” (Rm 3:25).',
      refs: ['Êx 25:10-22', 'Êx 40:20-21', 'Lv 16:14-15', 'Hb 9:3-5', 'Rm 3:25']
    },
    {
      id: 'patio', n: 'O pátio', a: 'Pátio', c: '#a9a39a',
      med: '100 × 50 côvados (cerca de 45 × 22,5 m)',
      mat: 'Cortinas de linho branco de 5 côvados de altura, em 60 colunas com bases de bronze, colchetes e vergas de prata.',
      d: 'O pátio cercava a tenda com uma parede de linho branco. Nele ficavam o altar e a pia, e ali o povo trazia os seus sacrifícios.',
      sig: 'O linho branco lembra a justiça de Deus, que separa o santuário do acampamento. Quem entra pela porta é convidado a vir à presença dele com louvor.',
      refs: ['Êx 27:9-19', 'Êx 38:9-20', 'Sl 100:4']
    }
  ],

  caminho: [
    { it: 'porta', n: 'A porta', t: 'Vir a Jesus', d: 'Tudo começa por aceitar o convite e entrar pelo único caminho.' },
    { it: 'altar', n: 'O altar', t: 'O perdão', d: 'No sacrifício, o pecador vê o preço do pecado e recebe o perdão.' },
    { it: 'pia', n: 'A pia', t: 'A purificação', d: 'Perdoado, ele é lavado e preparado para servir a Deus.' },
    { it: 'candelabro', n: 'O lugar santo', t: 'A comunhão', d: 'A luz, o pão e a oração marcam a vida diária com Deus.' },
    { it: 'arca', n: 'O santíssimo', t: 'A presença de Deus', d: 'O caminho termina diante do trono, onde a lei e a misericórdia se encontram.' }
  ],

  servicos: [
    {
      id: 'diario', n: 'O serviço diário', k: 'Todos os dias · pátio e lugar santo',
      img: 'img/imp/servico-diario.jpg',
      pts: [
        'Todas as manhãs e todas as tardes um cordeiro era oferecido em holocausto contínuo (Êx 29:38-42).',
        'O pecador trazia a sua oferta, punha a mão sobre a cabeça do animal e o sacerdote fazia expiação por ele (Lv 4:27-31).',
        'Os sacerdotes serviam dia após dia, oferecendo muitas vezes os mesmos sacrifícios (Hb 10:11-12).'
      ],
      cumpr: 'Cristo, com um único sacrifício, fez o que os sacrifícios de cada dia só anunciavam; e, na leitura adventista, desde a sua ascensão ele intercede por nós no lugar santo do santuário do céu.',
      refs: ['Êx 29:38-42', 'Lv 4:27-31', 'Hb 10:11-12']
    },
    {
      id: 'anual', n: 'O Dia da Expiação', k: 'Uma vez por ano · lugar santíssimo',
      img: 'img/imp/servico-anual.jpg',
      pts: [
        'O sumo sacerdote entrava no lugar santíssimo com o sangue do bode do Senhor e o aspergia sobre o propiciatório (Lv 16:15).',
        'Assim o santuário era purificado das imundícias e transgressões do povo (Lv 16:16-19).',
        'No sétimo mês, aos dez do mês, o povo afligia a alma e era purificado de todos os seus pecados perante o Senhor (Lv 16:29-30).',
        'Daniel anuncia que, depois de 2300 tardes e manhãs, o santuário seria “justificado” (Dn 8:14).'
      ],
      cumpr: 'Cristo entrou no santuário do céu com o seu próprio sangue. Na leitura historicista adventista, o fim das 2300 tardes e manhãs (em 1844, pelo cálculo do diagrama a partir de 457 a.C.) marca o início do juízo que corresponde ao Dia da Expiação.',
      refs: ['Lv 16:15-19', 'Lv 16:29-30', 'Dn 8:14', 'Hb 9:11-12', 'Hb 9:23-24'],
      go: [
        ['diagrama.html#/2300/sy-santuario', 'As 2300 tardes e manhãs no diagrama'],
        ['profecias.html#l/santuario', 'Daniel 8 e Apocalipse 14']
      ]
    }
  ],

  vestes: [
    {
      id: 'mitra', n: 'A mitra',
      d: 'Um turbante de linho fino que cobria a cabeça do sumo sacerdote; na frente dela ia presa a lâmina de ouro.',
      sig: 'Lembra a mente entregue a Deus e a pureza que ele dá ao seu servo, como na visão em que o sacerdote Josué recebe uma mitra limpa.',
      refs: ['Êx 28:39', 'Zc 3:5']
    },
    {
      id: 'lamina', n: 'A lâmina de ouro',
      d: 'Uma placa de ouro puro com a gravação “Santidade ao Senhor”, atada à mitra por um cordão azul, sobre a testa do sumo sacerdote.',
      sig: 'O sumo sacerdote levava a culpa das coisas santas para que o povo fosse aceito: figura de Cristo, que é santo e nos torna aceitos diante de Deus.',
      refs: ['Êx 28:36-38', 'Êx 39:30-31']
    },
    {
      id: 'peitoral', n: 'O peitoral do juízo',
      d: 'Um quadrado de tecido dobrado, com doze pedras preciosas em quatro fileiras, cada uma com o nome de uma das tribos; nele ficavam o Urim e o Tumim.',
      sig: 'O sumo sacerdote levava os nomes do povo sobre o coração ao entrar no santuário: Cristo leva os seus diante de Deus, um por um.',
      refs: ['Êx 28:15-21', 'Êx 28:29-30']
    },
    {
      id: 'efode', n: 'O éfode',
      d: 'Uma veste curta de ouro, azul, púrpura, carmesim e linho fino torcido, com duas pedras de ônix nos ombros, gravadas com os nomes das doze tribos.',
      sig: 'Os nomes sobre os ombros lembram que o sacerdote carregava o povo: Cristo sustenta os que representa.',
      refs: ['Êx 28:6-12']
    },
    {
      id: 'cinto', n: 'O cinto',
      d: 'Uma faixa de obra esmerada, dos mesmos materiais do éfode, que o prendia à cintura do sacerdote.',
      sig: 'Cingir-se é preparar-se para o serviço; Isaías diz do Messias que a justiça será o cinto dos seus lombos.',
      refs: ['Lv 8:7', 'Is 11:5']
    },
    {
      id: 'manto', n: 'O manto azul',
      d: 'Um manto todo de azul, vestido por baixo do éfode, com uma abertura para a cabeça reforçada para não se rasgar.',
      sig: 'Tradicionalmente, o azul lembra o céu e a lei de Deus: o sacerdote vestia a cor do lugar de onde vem a lei.',
      refs: ['Êx 28:31-32']
    },
    {
      id: 'sinos', n: 'Campainhas e romãs',
      d: 'Na barra do manto alternavam-se campainhas de ouro e romãs de azul, púrpura e carmesim; o som das campainhas era ouvido quando o sumo sacerdote entrava e saía do santuário.',
      sig: 'O texto liga o som à vida do sacerdote: devia ser ouvido “para que não morra”. Tradicionalmente, ele dizia também ao povo do lado de fora que o sumo sacerdote estava vivo e servindo por eles diante de Deus.',
      refs: ['Êx 28:33-35']
    },
    {
      id: 'tunica', n: 'A túnica de linho',
      d: 'Uma túnica longa de linho fino, a primeira das vestes; no Dia da Expiação o sumo sacerdote vestia só as vestes de linho branco.',
      sig: 'O linho fino, diz o Apocalipse, são as justiças dos santos: a justiça que Cristo dá aos seus.',
      refs: ['Lv 16:4', 'Ap 19:8']
    }
  ],

  cores: [
    ['#d9a520', 'Ouro', 'a glória e a natureza divina'],
    ['#c0c6cc', 'Prata', 'o resgate: as bases eram da prata do resgate (Êx 30:11-16)'],
    ['#b8733a', 'Bronze', 'o juízo sobre o pecado, no altar'],
    ['#3f5fb0', 'Azul', 'o céu e a lei de Deus'],
    ['#7a4fa0', 'Púrpura', 'a realeza'],
    ['#b3302e', 'Carmesim', 'o sacrifício e o sangue'],
    ['#f2efe6', 'Linho branco', 'a justiça e a pureza']
  ],

  // The views of the plan, in the order of their buttons: hotspots `hs` and labels `lb` as
  // [x0, y0, x1, y1] and [x, y, anchor] in a 960 × 640 frame (`p`: the portrait form), areas `ar`.
  notaPadrao: 'Reconstituição artística.',
  vistas: [
    {
      key: 'cima', btn: 'De cima', img: 'img/imp/planta.jpg',
      nota: 'Na pintura, os objetos estão ampliados para aparecer melhor.',
      nome: 'Planta do santuário, vista de cima',
      hs: {
        patio: [30, 88, 930, 530], tenda: [80, 200, 485, 418], porta: [895, 235, 945, 390],
        altar: [705, 230, 815, 392], pia: [545, 272, 622, 355], veu: [229, 205, 256, 412],
        arca: [112, 262, 228, 348], mesa: [302, 222, 395, 276], incenso: [266, 290, 306, 336],
        candelabro: [326, 332, 404, 398]
      },
      lb: {
        patio: [800, 500, 'middle'], tenda: [490, 194, 'start'], porta: [884, 226, 'end'],
        altar: [760, 426, 'middle'], pia: [584, 386, 'middle'], veu: [243, 446, 'middle'],
        arca: [170, 372, 'middle'], mesa: [348, 300, 'middle'], incenso: [310, 326, 'start'],
        candelabro: [365, 446, 'middle']
      },
      ordem: ['patio', 'tenda', 'porta', 'altar', 'pia', 'veu', 'arca', 'mesa', 'incenso', 'candelabro'],
      ar: [['SANTÍSSIMO', 170, 190, 0], ['LUGAR SANTO', 365, 190, 0], ['LESTE', 954, 320, -90]]
    },
    {
      key: 'baixa', btn: 'Planta baixa', desenho: true,
      nota: 'Na planta baixa, tudo está em escala.',
      nome: 'Planta baixa do santuário, com as medidas em côvados',
      hs: {
        patio: [60, 110, 900, 530], tenda: [144, 278, 396, 362], porta: [880, 236, 916, 404],
        altar: [636, 292, 694, 350], pia: [522, 304, 556, 336], veu: [573, 148, 587, 268],
        arca: [507, 189, 533, 227], incenso: [597, 196, 621, 220], mesa: [683, 161, 717, 183],
        candelabro: [681, 234, 719, 254]
      },
      lb: {
        patio: [790, 512, 'middle'], tenda: [270, 270, 'middle'], porta: [892, 452, 'end'],
        altar: [665, 384, 'middle'], pia: [539, 362, 'middle'], veu: [586, 164, 'start'],
        arca: [520, 252, 'middle'], incenso: [594, 234, 'start'], mesa: [700, 160, 'middle'],
        candelabro: [700, 234, 'middle']
      },
      p: {
        w: 640, h: 1160,
        hs: {
          patio: [30, 70, 430, 870], tenda: [190, 150, 270, 390], porta: [150, 858, 310, 882],
          altar: [206, 622, 254, 670], pia: [217, 513, 243, 539], veu: [460, 243, 600, 257],
          arca: [508, 165, 553, 196], incenso: [516, 270, 544, 298], mesa: [559, 370, 585, 410],
          candelabro: [477, 370, 499, 410]
        },
        lb: {
          patio: [110, 780, 'middle'], tenda: [230, 138, 'middle'], porta: [230, 912, 'middle'],
          altar: [258, 652, 'start'], pia: [250, 532, 'start'], veu: [446, 256, 'end'],
          arca: [446, 186, 'end'], incenso: [446, 290, 'end'], mesa: [446, 366, 'end'],
          candelabro: [446, 420, 'end']
        }
      }
    },
    {
      key: 'iso', btn: 'Isométrica', img: 'img/imp/vista-iso.jpg',
      nome: 'O santuário visto do alto, de sudeste',
      hs: {
        patio: [30, 70, 950, 620], tenda: [133, 67, 470, 270], pia: [425, 263, 495, 325],
        altar: [472, 313, 693, 430], porta: [667, 357, 833, 540]
      },
      lb: {
        patio: [300, 420, 'middle'], tenda: [478, 150, 'start'], pia: [460, 252, 'middle'],
        altar: [585, 454, 'middle'], porta: [750, 566, 'middle']
      }
    },
    {
      key: 'frente', btn: 'De frente', img: 'img/imp/vista-frente.jpg',
      nome: 'O santuário visto da entrada, a leste',
      hs: {
        patio: [0, 150, 960, 640], tenda: [313, 20, 667, 200], altar: [313, 253, 647, 363],
        pia: [427, 190, 527, 253], porta: [253, 323, 717, 607]
      },
      lb: {
        patio: [190, 340, 'middle'], tenda: [692, 54, 'start'], altar: [660, 330, 'start'],
        pia: [560, 232, 'start'], porta: [485, 626, 'middle']
      }
    },
    {
      key: 'dentro', btn: 'Por dentro', img: 'img/imp/vista-dentro.jpg',
      nome: 'A tenda sem o teto, vista de cima',
      hs: {
        tenda: [0, 15, 940, 620], veu: [307, 100, 400, 437], arca: [133, 183, 297, 353],
        incenso: [403, 200, 490, 360], mesa: [533, 157, 770, 270], candelabro: [567, 327, 707, 467]
      },
      lb: {
        tenda: [820, 604, 'middle'], veu: [353, 90, 'middle'], arca: [215, 172, 'middle'],
        incenso: [446, 384, 'middle'], mesa: [650, 146, 'middle'], candelabro: [637, 492, 'middle']
      }
    }
  ],

  // The objects' short names, on the plan's labels and chips.
  curto: {
    arca: 'Arca', incenso: 'Incenso', mesa: 'Mesa', candelabro: 'Candelabro', veu: 'Véu',
    pia: 'Pia', altar: 'Altar', porta: 'Porta', tenda: 'Tenda', patio: 'Pátio'
  }
};
