/* The seven flows of the redemption-history diagram: nodes (positions, own computed nodes, start
   marks, duration overrides), connections and notes, in the order of the side list.
   Data only, plus the small layout helpers the flows are written with. Loads after base.js.
   Publishes the one global FLOWS (a list); the helpers and the icon defaults ride on it as the
   non-enumerable members FLOWS.layout and FLOWS.ICONS, so that tests and tools can reach them
   without adding page globals. */
(function (root) {
  'use strict';

  // Narrow screens get shorter rows. Decided once, at load: the layout is not redone on resize.
  var NARROW_BELOW = 900;
  var narrow = typeof root.innerWidth === 'number' && root.innerWidth < NARROW_BELOW;

  // Connections of a chain: each id to the next one.
  function chain(ids) {
    var out = [];
    for (var i = 1; i < ids.length; i++) out.push([ids[i - 1], ids[i]]);
    return out;
  }

  // Nodes on one line, the i-th at x0 + i * step.
  function row(ids, y, step, x0) {
    if (y == null) y = 0;
    if (step == null) step = 240;
    if (x0 == null) x0 = 0;
    return ids.map(function (id, i) { return { id: id, p: [x0 + i * step, y] }; });
  }

  // Sub-nodes (symbols) centred under a parent at x px.
  function subs(px, ids, y, gap) {
    if (y == null) y = 230;
    if (gap == null) gap = 132;
    var n = ids.length;
    return ids.map(function (id, i) { return { id: id, p: [px + (i - (n - 1) / 2) * gap, y] }; });
  }

  // Reading-order layout: groups of nodes ([first, last, caption, colour], indices into ids) laid
  // left to right in rows, a group never split across rows. Returns { nodes, notes } where notes
  // are the group boxes; each node listed in opts.subs is followed by its symbols.
  function lines(ids, groups, opts) {
    var o = opts || {};
    var max = o.max != null ? o.max : 7;
    var maxM = o.maxM != null ? o.maxM : 4;
    var step = o.step != null ? o.step : 240;
    var gap = o.gap != null ? o.gap : 80;
    var rowH = o.row != null ? o.row : 420;
    var h = o.h != null ? o.h : 285;
    var under = o.subs || {};
    var limit = narrow ? maxM : max;

    var nodes = [], notes = [];
    var r = 0, x = 0, used = 0;
    groups.forEach(function (g) {
      var first = g[0], last = g[1], n = last - first + 1;
      if (used > 0 && used + n > limit) { r++; x = 0; used = 0; }
      var y = r * rowH, x0 = x;
      for (var i = first; i <= last; i++) {
        nodes.push({ id: ids[i], p: [x, y] });
        if (under[ids[i]]) nodes = nodes.concat(subs(x, under[ids[i]], y + 230, 132));
        x += step;
      }
      notes.push({ kind: 'group', x: x0 - 115, y: y - 125, w: (n - 1) * step + 230, h: h, t: g[2], c: g[3] });
      x += gap;
      used += n;
    });
    return { nodes: nodes, notes: notes };
  }

  function sticky(x, y, w, text, tone) {
    var s = { kind: 'sticky', x: x, y: y, w: w, text: text };
    if (tone) s.tone = tone;
    return s;
  }

  function group(x, y, w, h, t, c) {
    return { kind: 'group', x: x, y: y, w: w, h: h, t: t, c: c };
  }

  // 1. Panorama -----------------------------------------------------------------------------
  var PANORAMA = ['ev-deus-eterno', 'ev-rebeliao-lucifer', 'ev-criacao', 'ev-queda', 'ev-diluvio',
    'ev-abraao', 'ev-exodo', 'ev-sinai', 'ev-cativeiro-daniel', 'ev-nascimento', 'ev-crucifixao',
    'ev-ressurreicao', 'ev-pentecostes', 'ev-lutero', 'ev-1844', 'ev-segunda-vinda', 'ev-nova-terra'];
  var panLayout = lines(PANORAMA, [
    [0, 1, 'Eternidade', 'var(--k-eternidade)'],
    [2, 5, 'Criação e patriarcas', 'var(--k-biblia)'],
    [6, 8, 'Israel', 'var(--k-adventista)'],
    [9, 12, 'Cristo', 'var(--k-profecia)'],
    [13, 14, 'Igreja e tempo do fim', 'var(--k-igreja)'],
    [15, 16, 'Eventos finais', 'var(--k-futuro)'],
  ]);
  panLayout.nodes[0].start = true;

  var panorama = {
    id: 'panorama', v: 2, t: 'Panorama da redenção', ic: 'infinity',
    d: 'A história do grande conflito, do começo ao fim, em 17 passos.',
    nodes: panLayout.nodes,
    edges: chain(PANORAMA),
    notes: [sticky(-115, -330, 400,
      'Comece por aqui: a história vai da eternidade passada à Nova Terra. Clique em um nó para abrir ' +
      'o seu balão e use “Executar fluxo” para ver os dados passarem de nó em nó.')]
      .concat(panLayout.notes),
  };

  // 2. 2300 tardes e manhãs -------------------------------------------------------------------
  var f2300 = {
    id: '2300', t: '2300 tardes e manhãs', ic: 'hourglass',
    d: 'Daniel 8 e 9: o decreto de 457 a.C. alimenta as 70 semanas e as 2300 tardes e manhãs.',
    nodes: [
      { id: 'ev-decreto-artaxerxes', p: [0, 300], start: true },
      { id: 'c-7sem', p: [320, 0], type: 'calc', years: 49, t: '7 semanas', s: '49 anos', refs: ['Dn 9:25'],
        d: 'Na leitura historicista, as primeiras sete semanas, 49 anos contados a partir do decreto, cobrem ' +
          'o tempo em que as ruas e os muros de Jerusalém seriam reedificados em tempos angustiosos.' },
      { id: 'o-408', p: [640, 0], type: 'out', y: -408, approx: true, cat: 'biblia', ic: 'flag',
        t: 'Jerusalém reconstruída', refs: ['Dn 9:25', 'Ne 6:15'],
        d: 'Ao fim das sete semanas, por volta de 408 a.C., a leitura historicista situa a conclusão da ' +
          'restauração de Jerusalém começada com Esdras e Neemias, cujo muro fora acabado em 52 dias (Ne 6:15).' },
      { id: 'c-69sem', p: [320, 200], type: 'calc', years: 483, t: '69 semanas', s: '483 anos', refs: ['Dn 9:25'],
        d: 'Sete semanas mais sessenta e duas, isto é, 483 anos, vão do decreto até o Messias, o Príncipe, ' +
          'ungido pelo Espírito Santo no batismo de Jesus.' },
      { id: 'ev-batismo', p: [640, 200] },
      { id: 'c-meia', p: [960, 200], type: 'calc', years: 3.5, t: 'Meia semana', s: '3½ anos', refs: ['Dn 9:27'],
        d: 'Na metade da última semana, três anos e meio depois do batismo, o Messias faria cessar o ' +
          'sacrifício e a oferta, o que se cumpriu com a morte de Cristo na cruz.' },
      { id: 'ev-crucifixao', p: [1280, 200] },
      { id: 'p-70sem', p: [320, 400] },
      { id: 'ev-estevao', p: [640, 400] },
      { id: 'p-2300', p: [320, 640] },
      { id: 'sy-dia-ano', p: [320, 870] },
      { id: 'ev-1844', p: [1280, 640] },
      { id: 'sy-santuario', p: [1280, 870] },
    ],
    edges: [
      ['ev-decreto-artaxerxes', 'c-7sem'], ['c-7sem', 'o-408'],
      ['ev-decreto-artaxerxes', 'c-69sem'], ['c-69sem', 'ev-batismo'], ['ev-batismo', 'c-meia'],
      ['c-meia', 'ev-crucifixao'],
      ['ev-decreto-artaxerxes', 'p-70sem'], ['p-70sem', 'ev-estevao'],
      ['ev-decreto-artaxerxes', 'p-2300'], ['p-2300', 'ev-1844'],
      ['sy-dia-ano', 'p-2300'], ['sy-santuario', 'ev-1844'],
    ],
    notes: [
      sticky(-170, -110, 320,
        'Dn 9:25 dá o ponto de partida que falta à visão de Dn 8:14: a ordem para restaurar Jerusalém, o ' +
        'decreto de Artaxerxes de 457 a.C. Na leitura historicista, as 70 semanas “determinadas” em Dn 9:24 ' +
        '— termo hebraico ligado à ideia de cortar — são o trecho inicial das 2300 tardes e manhãs, e por ' +
        'isso as duas contagens partem do mesmo ano.'),
      group(200, -125, 1200, 665, '70 semanas · Daniel 9', 'var(--k-profecia)'),
      group(200, 555, 1200, 465, '2300 tardes e manhãs · Daniel 8', 'var(--k-calc)'),
    ],
  };

  // 3. 1260, 1290 e 1335 dias -----------------------------------------------------------------
  var f1260 = {
    id: '1260', t: '1260, 1290 e 1335 dias', ic: 'crown',
    d: 'Daniel 7, 12 e Apocalipse 12–13: o período de supremacia papal e o tempo do fim.',
    nodes: [
      { id: 'ev-538', p: [0, 0], start: true },
      { id: 'p-1260', p: [320, 0] },
      { id: 'ev-1798', p: [640, 180] },
      { id: 'ev-508', p: [0, 380], start: true },
      { id: 'p-1290', p: [320, 380] },
      { id: 'p-1335', p: [320, 600] },
      { id: 'o-1843', p: [640, 600], type: 'out', y: 1843, cat: 'adventista', ic: 'megaphone',
        t: 'A espera bem-aventurada', refs: ['Dn 12:12'],
        d: 'Em 1843, ao fim dos 1335 dias contados desde 508, o movimento do advento anunciava a volta de ' +
          'Cristo, e a profecia declara bem-aventurado quem espera e chega até esse tempo (Dn 12:12).' },
      { id: 'sy-tempo', p: [320, 190] },
    ],
    edges: [
      ['ev-538', 'p-1260'], ['p-1260', 'ev-1798'], ['ev-508', 'p-1290'], ['p-1290', 'ev-1798'],
      ['ev-508', 'p-1335'], ['p-1335', 'o-1843'], ['sy-tempo', 'p-1260'],
    ],
    notes: [
      sticky(-170, -330, 340,
        'Um tempo, tempos e metade de um tempo são 3½ anos proféticos: 42 meses ou 1260 dias, isto é, ' +
        '1260 anos, contando um dia por ano (Dn 7:25; Ap 12:6, 14; 13:5). Há dois pontos de partida, 538 e ' +
        '508, e os 1260 e os 1290 dias terminam no mesmo ano, 1798.'),
    ],
  };

  // 4. Daniel 2 e 7: os impérios --------------------------------------------------------------
  var EMPIRES = ['imp-babilonia', 'imp-medopersia', 'imp-grecia', 'imp-roma', 'imp-divididos', 'imp-reino-deus'];
  var EMPIRE_SYMBOLS = [
    ['sy-ouro', 'sy-leao'],
    ['sy-prata', 'sy-urso', 'sy-carneiro'],
    ['sy-bronze', 'sy-leopardo', 'sy-bode'],
    ['sy-ferro', 'sy-terrivel'],
    ['sy-ferro-barro', 'sy-dez-chifres', 'sy-chifre-pequeno'],
    ['sy-pedra'],
  ];
  var empNodes = row(EMPIRES, 0, 400);
  empNodes[0].start = true;
  var empSymNodes = [], empSymEdges = [];
  EMPIRE_SYMBOLS.forEach(function (ids, i) {
    empSymNodes = empSymNodes.concat(subs(empNodes[i].p[0], ids, 230, 132));
    ids.forEach(function (s) { empSymEdges.push([s, EMPIRES[i]]); });
  });

  var imperios = {
    id: 'imperios', t: 'Daniel 2 e 7: os impérios', ic: 'crown',
    d: 'A estátua e os quatro animais mostram a mesma sucessão de reinos até o Reino de Deus.',
    nodes: empNodes.concat(empSymNodes),
    edges: chain(EMPIRES).concat(empSymEdges),
    notes: [
      sticky(-170, -330, 360,
        'Os nós circulares são símbolos: uma linha tracejada liga cada um ao losango embaixo do império ' +
        'que ele representa, como um subnó. A estátua (Dn 2) e os animais (Dn 7; 8) contam, com imagens diferentes, a mesma sucessão de reinos.'),
    ],
  };

  // 5. 5ª e 6ª trombetas ---------------------------------------------------------------------
  var TRUMPETS = ['ev-osman', 'p-5trombeta', 'ev-1449', 'p-6trombeta', 'ev-1840'];
  var trombetas = {
    id: 'trombetas', t: '5ª e 6ª trombetas', ic: 'megaphone',
    d: 'Apocalipse 9 na leitura histórica dos pioneiros adventistas.',
    nodes: row(TRUMPETS, 0, 300).concat(subs(300, ['sy-dia-ano'])),
    edges: chain(TRUMPETS).concat([['sy-dia-ano', 'p-5trombeta']]),
    notes: [
      sticky(-170, -330, 380,
        'Atenção: esta é a leitura histórica de Ap 9 feita pelos pioneiros adventistas, como Josias Litch, ' +
        'que datou o fim da sexta trombeta em 1840. Ela está em revisão teológica: estude-a como uma ' +
        'interpretação histórica, não como questão encerrada.', 'warn'),
    ],
  };

  // 6. Profecias do Antigo Testamento ---------------------------------------------------------
  var antigo = {
    id: 'antigo', t: 'Profecias do Antigo Testamento', ic: 'scroll',
    d: 'Quatro períodos menores, cada um com início e cumprimento.',
    nodes: [
      { id: 'ev-noe-prega', p: [0, 0], start: true },
      { id: 'p-120', p: [320, 0] },
      { id: 'ev-diluvio', p: [640, 0] },
      { id: 'ev-jaco-egito', p: [0, 240], start: true },
      { id: 'p-430', p: [320, 240] },
      { id: 'ev-exodo', p: [640, 240] },
      { id: 'p-40anos', p: [960, 240] },
      { id: 'ev-canaa', p: [1280, 240] },
      { id: 'ev-cativeiro-daniel', p: [0, 480], start: true },
      // Jeremiah's round seventy; the band 605–536 a.C. alone would give 69.
      { id: 'p-70anos', p: [320, 480], years: 70 },
      { id: 'o-536', p: [640, 480], type: 'out', y: -536, cat: 'biblia', ic: 'flag',
        t: 'Retorno dos exilados', refs: ['Jr 29:10', 'Ed 1:1-4', 'Dn 9:2'],
        d: 'Em 536 a.C., os primeiros exilados já estavam de volta a Judá pelo decreto de Ciro, cumprindo ' +
          'os setenta anos anunciados por Jeremias e compreendidos por Daniel (Jr 29:10; Dn 9:2).' },
    ],
    edges: [
      ['ev-noe-prega', 'p-120'], ['p-120', 'ev-diluvio'],
      ['ev-jaco-egito', 'p-430'], ['p-430', 'ev-exodo'], ['ev-exodo', 'p-40anos'], ['p-40anos', 'ev-canaa'],
      ['ev-cativeiro-daniel', 'p-70anos'], ['p-70anos', 'o-536'],
    ],
    notes: [
      sticky(-170, -310, 340,
        'Execute o fluxo e veja cada profecia somar os seus anos ao ano de partida e entregar o resultado ' +
        'ao acontecimento que a cumpre. Cada linha parte de um acontecimento e chega ao seu cumprimento.'),
    ],
  };

  // 7. Eventos finais -------------------------------------------------------------------------
  var FINAIS = ['ev-alto-clamor', 'ev-marca-besta', 'ev-fim-graca', 'ev-pragas', 'ev-angustia',
    'ev-segunda-vinda', 'p-milenio', 'ev-terceira-vinda', 'ev-juizo-final', 'ev-nova-terra'];
  var FINAIS_SYMBOLS = {
    'ev-alto-clamor': ['sy-tres-anjos'],
    'ev-marca-besta': ['sy-besta-terra', 'sy-marca', 'sy-selo'],
    'ev-terceira-vinda': ['sy-nova-jerusalem'],
  };
  var finLayout = lines(FINAIS, [
    [0, 2, 'Antes do fim da graça', 'var(--k-adventista)'],
    [3, 4, 'Tempo de angústia', 'var(--k-alerta)'],
    [5, 6, 'Volta de Jesus e milênio', 'var(--k-profecia)'],
    [7, 9, 'Depois do milênio', 'var(--k-futuro)'],
  ], { max: 5, maxM: 3, row: 540, h: 500, subs: FINAIS_SYMBOLS });
  finLayout.nodes.forEach(function (n) { if (n.id === 'p-milenio') n.years = 1000; });

  var finais = {
    id: 'finais', v: 2, t: 'Eventos finais', ic: 'cloud',
    d: 'A ordem dos acontecimentos finais segundo Daniel, Apocalipse e O Grande Conflito.',
    nodes: finLayout.nodes,
    edges: chain(FINAIS).concat([
      ['sy-tres-anjos', 'ev-alto-clamor'], ['sy-besta-terra', 'ev-marca-besta'], ['sy-marca', 'ev-marca-besta'],
      ['sy-selo', 'ev-marca-besta'], ['sy-nova-jerusalem', 'ev-terceira-vinda'],
    ]),
    notes: finLayout.notes.concat([
      sticky(-115, -330, 400,
        'Este fluxo não tem datas: mostra a ordem dos acontecimentos, não quando eles acontecerão. ' +
        'Ao executá-lo, o milênio soma 1000 anos à segunda vinda (Ap 20:4-6).'),
    ]),
  };

  // Icon defaults by item id, for nodes that bring no icon of their own.
  var ICONS = {};
  [
    [['ev-rebeliao-lucifer'], 'bolt'],
    [['ev-criacao'], 'sun'],
    [['ev-queda'], 'leaf'],
    [['ev-diluvio', 'ev-pragas', 'ev-batismo'], 'drop'],
    [['ev-abraao'], 'tent'],
    [['ev-exodo'], 'wave'],
    [['ev-sinai'], 'tablets'],
    [['ev-cativeiro-daniel', 'ev-538', 'ev-1798', 'ev-508'], 'crown'],
    [['ev-nascimento'], 'star'],
    [['ev-crucifixao'], 'cross'],
    [['ev-ressurreicao'], 'sunrise'],
    [['ev-pentecostes'], 'flame'],
    [['ev-lutero'], 'book'],
    [['ev-1844', 'ev-juizo-final'], 'scale'],
    [['ev-segunda-vinda'], 'cloud'],
    [['ev-nova-terra', 'ev-terceira-vinda'], 'globe'],
    [['ev-alto-clamor'], 'megaphone'],
    [['ev-fim-graca'], 'lock'],
    [['ev-estevao'], 'flag'],
  ].forEach(function (e) { e[0].forEach(function (id) { ICONS[id] = e[1]; }); });

  var FLOWS = [panorama, f2300, f1260, imperios, trombetas, antigo, finais];

  // A node repeated with a "#" suffix is the same item, so it takes the same default icon.
  FLOWS.forEach(function (f) {
    f.nodes.forEach(function (n) {
      var ref = n.id.split('#')[0];
      if (n.ic == null && ICONS[ref]) n.ic = ICONS[ref];
    });
  });

  Object.defineProperty(FLOWS, 'ICONS', { value: ICONS });
  Object.defineProperty(FLOWS, 'layout', {
    value: { chain: chain, row: row, subs: subs, lines: lines, narrow: narrow, NARROW_BELOW: NARROW_BELOW },
  });

  root.FLOWS = FLOWS;
})(typeof window !== 'undefined' ? window : this);
