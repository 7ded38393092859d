// The genealogy from Adam to Jesus: the line of the promise (with the two Gospel lines where
// they part), its eras, the other children recorded beside the line, the Table of Nations of
// Genesis 10 and the cross-references between different persons of the same name.
// Years from Adam to Jacob are counted from the Creation (AM) by the ages of Genesis 5 and 11.
var GEN = (function () {
  'use strict';
  const AM0 = 4114;
  const MT_ONLY = 'Conhecido apenas pela genealogia de Mateus.';
  const LC_ONLY = 'Conhecido apenas pela genealogia de Lucas.';

  // Line persons, in authored (creation) order.
  const PEOPLE = [
    // Antes do Dilúvio
    { id: 'adao', n: 'Adão', s: 'O primeiro homem', b: 0, d: 930, age: 130, sp: 'Eva',
      prom: 'Gn 3:15 — a semente da mulher esmagaria a cabeça da serpente.',
      note: 'Formado do pó da terra e feito à imagem de Deus. Depois da queda, recebeu a primeira promessa de um Redentor.',
      refs: ['Gn 2:7', 'Gn 3:15', 'Gn 5:1-5', 'Lc 3:38'],
      cit: ['Patriarcas e Profetas, cap. 2–4'], img: 'ev-queda', go: 'panorama/ev-criacao' },
    { id: 'sete', n: 'Sete', s: 'Dado em lugar de Abel', b: 130, d: 1042, age: 105,
      prom: 'Gn 4:25 — Eva recebeu de Deus outro filho em lugar de Abel, e por ele seguiu a promessa.',
      note: 'Nasceu à semelhança de Adão, conforme a sua imagem. Nos dias de seu filho Enos começou-se a invocar o nome do Senhor.',
      refs: ['Gn 4:25-26', 'Gn 5:3-8'], cit: ['Patriarcas e Profetas, cap. 6'] },
    { id: 'enos', n: 'Enos', b: 235, d: 1140, age: 90,
      refs: ['Gn 4:26', 'Gn 5:6-11'] },
    { id: 'caina', n: 'Cainã', b: 325, d: 1235, age: 70, refs: ['Gn 5:9-14'] },
    { id: 'maalalel', n: 'Maalalel', b: 395, d: 1290, age: 65, refs: ['Gn 5:12-17'] },
    { id: 'jarede', n: 'Jarede', b: 460, d: 1422, age: 162, refs: ['Gn 5:15-20'] },
    { id: 'enoque', n: 'Enoque', s: 'Andou com Deus', b: 622, d: 987, age: 65, taken: true,
      note: 'Andou com Deus, e Deus o tomou para si: foi trasladado sem ver a morte.',
      refs: ['Gn 5:18-24', 'Hb 11:5', 'Jd 14'], cit: ['Patriarcas e Profetas, cap. 6'] },
    { id: 'metusalem', n: 'Metusalém', s: 'A vida mais longa', b: 687, d: 1656, age: 187,
      note: 'Viveu 969 anos, a vida mais longa registrada. Pelas idades de Gênesis 5, morreu no ano do Dilúvio.',
      refs: ['Gn 5:21-27'] },
    { id: 'lameque', n: 'Lameque', s: 'Pai de Noé', b: 874, d: 1651, age: 182,
      note: 'Deu ao filho o nome de Noé, esperando dele consolo no trabalho sobre a terra amaldiçoada.',
      refs: ['Gn 5:25-31'] },
    { id: 'noe', n: 'Noé', s: 'Pregador da justiça', b: 1056, d: 2006, age: 500,
      note: 'Achou graça aos olhos do Senhor. Construiu a arca e atravessou o Dilúvio com a sua família; dele descendem todas as nações.',
      refs: ['Gn 5:28-32', 'Gn 6:8-9', 'Gn 9:28-29', '2Pe 2:5'],
      cit: ['Patriarcas e Profetas, cap. 7–8'], img: 'ev-noe-prega', go: 'panorama/ev-diluvio' },
    // Depois do Dilúvio
    { id: 'sem', n: 'Sem', s: 'O filho abençoado de Noé', b: 1558, d: 2158, age: 100,
      prom: 'Gn 9:26 — Noé bendisse o Senhor, Deus de Sem: a bênção seguiria pela sua descendência.',
      note: 'Tinha cem anos dois anos depois do Dilúvio, quando gerou Arfaxade. Dele vêm os povos semitas.',
      refs: ['Gn 9:26-27', 'Gn 11:10-11'] },
    { id: 'arfaxade', n: 'Arfaxade', b: 1658, d: 2096, age: 35, note: 'Nasceu dois anos depois do Dilúvio. Lucas acrescenta Cainã entre ele e Salá, como a Septuaginta.', refs: ['Gn 11:10-13', 'Lc 3:36'] },
    { id: 'sala', n: 'Salá', b: 1693, d: 2126, age: 30, refs: ['Gn 11:12-15'] },
    { id: 'heber', n: 'Héber', s: 'Pai de Pelegue e Joctã', b: 1723, d: 2187, age: 34,
      note: 'Seu nome é tradicionalmente ligado ao nome dos hebreus. Gênesis 10:25 nomeia dois filhos, Pelegue e Joctã; Gênesis 11:17 diz que gerou também filhos e filhas.',
      refs: ['Gn 10:21, 25', 'Gn 11:14-17'] },
    { id: 'pelegue', n: 'Pelegue', b: 1757, d: 1996, age: 30,
      note: 'O texto diz que nos seus dias a terra foi repartida, o que muitos leem como a dispersão de Babel.',
      refs: ['Gn 10:25', 'Gn 11:16-19'] },
    { id: 'reu', n: 'Reú', b: 1787, d: 2026, age: 32, refs: ['Gn 11:18-21'] },
    { id: 'serugue', n: 'Serugue', b: 1819, d: 2049, age: 30, refs: ['Gn 11:20-23'] },
    { id: 'naor', n: 'Naor', b: 1849, d: 1997, age: 29, refs: ['Gn 11:22-25'] },
    { id: 'tera', n: 'Terá', s: 'Pai de Abraão', b: 1878, d: 2083, age: 70, review: true,
      note: 'Gerou Abrão, Naor e Harã e saiu de Ur dos caldeus rumo a Canaã, mas parou em Harã, onde morreu. Aqui Abraão nasce quando Terá tinha 70 anos (Gn 11:26); contando por Atos 7:4, ele nasceria 60 anos depois.',
      refs: ['Gn 11:24-32', 'Js 24:2', 'At 7:4'] },
    { id: 'abraao', n: 'Abraão', s: 'Pai da fé', b: 1948, d: 2123, age: 100, sp: 'Sara',
      prom: 'Gn 22:18 — na descendência de Abraão seriam benditas todas as nações da terra.',
      note: 'Chamado por Deus para sair da sua terra, creu na promessa e isso lhe foi imputado como justiça. Gerou Isaque aos cem anos.',
      refs: ['Gn 12:1-3', 'Gn 15:6', 'Gn 21:5', 'Gn 25:7-8', 'Gl 3:16'],
      cit: ['Patriarcas e Profetas, cap. 11–14'], img: 'ev-abraao', go: 'panorama/ev-abraao' },
    // Os patriarcas
    { id: 'isaque', n: 'Isaque', s: 'O filho da promessa', b: 2048, d: 2228, age: 60, sp: 'Rebeca',
      prom: 'Gn 26:4 — a mesma bênção de Abraão é confirmada a Isaque e à sua semente.',
      note: 'Nasceu quando Abraão tinha cem anos. Foi levado ao monte Moriá e poupado; gerou Esaú e Jacó aos sessenta anos.',
      refs: ['Gn 21:1-5', 'Gn 22:1-2', 'Gn 25:26', 'Gn 35:28-29'],
      cit: ['Patriarcas e Profetas, cap. 13, 15'] },
    { id: 'jaco', n: 'Jacó', s: 'Chamado Israel', b: 2108, d: 2255, sp: 'Lia, mãe de Judá',
      prom: 'Gn 28:14 — em Jacó e na sua descendência seriam benditas todas as famílias da terra.',
      note: 'Recebeu o nome de Israel depois de lutar com Deus (Gn 32:28), a quem Oseias chama o anjo (Os 12:4). Seus doze filhos deram nome às tribos; morreu no Egito com 147 anos.',
      refs: ['Gn 25:26', 'Gn 28:13-14', 'Gn 32:28', 'Os 12:3-4', 'Gn 47:28'],
      cit: ['Patriarcas e Profetas, cap. 16–19'], img: 'ev-angustia' },
    { id: 'juda', n: 'Judá', s: 'A tribo do cetro', sp: 'Tamar',
      prom: 'Gn 49:10 — o cetro não se afastaria de Judá até que viesse Siló.',
      note: 'Quarto filho de Jacó e Lia. De Tamar teve os gêmeos Perez e Zera; a linha segue por Perez.',
      refs: ['Gn 29:35', 'Gn 38:27-30', 'Gn 49:10', 'Mt 1:2-3'] },
    // De Judá a Davi
    { id: 'perez', n: 'Perez', s: 'Filho de Judá e Tamar', also: 'Seu irmão gêmeo foi Zera, que nasceu logo depois dele (Gn 38:29-30).',
      note: 'Seu nome lembra a brecha que abriu ao nascer antes do irmão gêmeo.',
      refs: ['Gn 38:29', 'Rt 4:18', '1Cr 2:4-5'] },
    { id: 'esrom', n: 'Esrom', refs: ['Rt 4:18-19', '1Cr 2:5, 9'] },
    { id: 'arao', n: 'Arão', also: 'Seus irmãos foram Jerameel e Quelubai (1Cr 2:9).', refs: ['Rt 4:19', '1Cr 2:9-10'] },
    { id: 'aminadabe', n: 'Aminadabe', note: 'Sua filha Eliseba casou-se com Arão, o sacerdote, irmão de Moisés.', refs: ['Rt 4:19-20', 'Êx 6:23'] },
    { id: 'naassom', n: 'Naassom', s: 'Príncipe de Judá no deserto', also: 'Sua irmã Eliseba foi a mulher de Arão (Êx 6:23).',
      note: 'Foi o príncipe da tribo de Judá no censo do deserto.', refs: ['Nm 1:7', 'Rt 4:20', '1Cr 2:10'] },
    { id: 'salmom', n: 'Salmom', sp: 'Raabe', note: 'Mateus registra que gerou Boaz de Raabe.', refs: ['Rt 4:20-21', 'Mt 1:5'] },
    { id: 'boaz', n: 'Boaz', s: 'O remidor de Rute', sp: 'Rute',
      note: 'Parente de Elimeleque, resgatou a herança da família e tomou por mulher Rute, a moabita.', refs: ['Rt 2:1', 'Rt 4:13', 'Rt 4:21'] },
    { id: 'obede', n: 'Obede', s: 'Avô de Davi', note: 'Filho de Boaz e Rute; as vizinhas de Noemi lhe deram o nome.', refs: ['Rt 4:17', 'Rt 4:21-22'] },
    { id: 'jesse', n: 'Jessé', s: 'Pai de Davi',
      prom: 'Is 11:1 — do tronco de Jessé brotaria um rebento.',
      note: 'Belemita; 1Sm 17:12 diz que tinha oito filhos, e 1Cr 2:13-15 nomeia sete, com Davi como o sétimo. O mais novo, Davi, foi ungido rei por Samuel.',
      refs: ['Rt 4:22', '1Sm 16:1', '1Sm 17:12', '1Cr 2:13-15', 'Is 11:1'] },
    { id: 'davi', n: 'Davi', s: 'Rei de Israel', age: '', y: 'c. 1040–970 a.C.', sp: 'Bate-Seba, mãe de Salomão e de Natã',
      prom: '2Sm 7:12-13 — Deus firmaria para sempre o trono do reino da sua descendência.',
      note: 'Ungido rei ainda jovem, reinou quarenta anos. Mateus segue a linha por Salomão e Lucas por Natã, ambos filhos de Bate-Seba.',
      refs: ['1Sm 16:13', '2Sm 5:4', '2Sm 7:12-16', '1Cr 3:5', 'Mt 1:6'],
      cit: ['Patriarcas e Profetas, cap. 62–73'] },
    // De Davi ao exílio, lado de Mateus
    { id: 'salomao', n: 'Salomão', s: 'Rei · 970–931 a.C.', note: 'Filho de Davi e Bate-Seba; construiu o templo de Jerusalém.', refs: ['2Sm 12:24', '1Rs 11:42-43', 'Mt 1:6-7'] },
    { id: 'roboao', n: 'Roboão', s: 'Rei · 931–913 a.C.', note: 'No seu reinado as dez tribos do norte se separaram.', refs: ['1Rs 12:16-17', '1Rs 14:21', 'Mt 1:7'] },
    { id: 'abias', n: 'Abias', s: 'Rei · 913–911 a.C.', refs: ['1Rs 15:1-2', '2Cr 13:21', 'Mt 1:7'] },
    { id: 'asa', n: 'Asa', s: 'Rei · 911–870 a.C.', note: 'Fez o que era reto aos olhos do Senhor e tirou os ídolos da terra.', refs: ['1Rs 15:9-11', 'Mt 1:7-8'] },
    { id: 'josafa', n: 'Josafá', s: 'Rei · 872–848 a.C.', note: 'Andou nos caminhos de Asa, seu pai (1Rs 22:43); Crônicas diz que andou nos primeiros caminhos de Davi e que mandou ensinar a lei nas cidades de Judá.', refs: ['1Rs 22:43', '2Cr 17:3-9', 'Mt 1:8'] },
    { id: 'jorao', n: 'Jorão', s: 'Rei · 848–841 a.C.', note: 'Casou-se com uma filha de Acabe. Entre ele e Uzias, Mateus deixa de fora três reis.', refs: ['2Rs 8:16-18', 'Mt 1:8'] },
    { id: 'uzias', n: 'Uzias', s: 'Rei · 792–740 a.C. · também Azarias', note: 'Reinou 52 anos (2Rs 15:2; a edição de 1911 traz cinquenta e cinco em 2Cr 26:3); ficou leproso por entrar no templo para queimar incenso.', refs: ['2Rs 15:2', '2Cr 26:3-4', '2Cr 26:16-21', 'Mt 1:8-9'] },
    { id: 'jotao', n: 'Jotão', s: 'Rei · 750–732 a.C.', note: 'Governou no lugar do pai leproso e depois reinou dezesseis anos.', refs: ['2Rs 15:32-33', 'Mt 1:9'] },
    { id: 'acaz', n: 'Acaz', s: 'Rei · 735–715 a.C.', also: 'Maaseias, filho do rei, foi morto na guerra contra Israel (2Cr 28:7).',
      note: 'Não fez o que era reto; a ele foi dado o sinal da virgem que conceberia.', refs: ['2Rs 16:1-3', 'Is 7:14', 'Mt 1:9'] },
    { id: 'ezequias', n: 'Ezequias', s: 'Rei · 715–686 a.C.', note: 'Confiou no Senhor, purificou o templo e recebeu mais quinze anos de vida.', refs: ['2Rs 18:1-5', '2Cr 29:3-5', '2Rs 20:6', 'Mt 1:9-10'] },
    { id: 'manasses', n: 'Manassés', s: 'Rei · 697–642 a.C.', note: 'Reinou 55 anos e encheu Jerusalém de idolatria; humilhou-se no cativeiro e foi restaurado.', refs: ['2Rs 21:1-2', '2Cr 33:12-13', 'Mt 1:10'] },
    { id: 'amom', n: 'Amom', s: 'Rei · 642–640 a.C.', refs: ['2Rs 21:19-23', 'Mt 1:10'] },
    { id: 'josias', n: 'Josias', s: 'Rei · 640–609 a.C.', note: 'Começou a reinar aos oito anos; no seu tempo achou-se o livro da lei e fez-se a grande reforma.', refs: ['2Rs 22:1-2', '2Rs 23:25', 'Mt 1:10-11'] },
    { id: 'jeconias', n: 'Jeconias', s: 'Rei · 598–597 a.C. · também Joaquim', also: 'Seu tio Zedequias reinou depois dele, até a queda de Jerusalém (2Rs 24:17).',
      note: 'Reinou três meses e foi levado para Babilônia, onde lhe nasceram filhos.', refs: ['2Rs 24:8-15', '1Cr 3:17-18', 'Mt 1:11-12'] },
    // De Davi ao exílio, lado de Lucas
    { id: 'nata', n: 'Natã', s: 'Filho de Davi e Bate-Seba', also: 'Seus irmãos por Bate-Seba foram Simeia, Sobabe e Salomão (1Cr 3:5).',
      note: 'Outro filho de Davi nascido em Jerusalém. Lucas segue a linha por ele, e não pelos reis.', refs: ['2Sm 5:14', '1Cr 3:5', 'Lc 3:31'] },
    { id: 'matata', n: 'Matatá' }, { id: 'mena', n: 'Mená' }, { id: 'melea', n: 'Meleá' },
    { id: 'eliaquim-l', n: 'Eliaquim' }, { id: 'jona', n: 'Jonã' }, { id: 'jose-l1', n: 'José' },
    { id: 'juda-l', n: 'Judá' }, { id: 'simeao', n: 'Simeão' }, { id: 'levi-l1', n: 'Levi' },
    { id: 'matate-l1', n: 'Matate' }, { id: 'jorim', n: 'Jorim' }, { id: 'eliezer', n: 'Eliézer' },
    { id: 'josue-l', n: 'Josué' }, { id: 'er', n: 'Er' }, { id: 'elmada', n: 'Elmadã' },
    { id: 'cosa', n: 'Cosã' }, { id: 'adi', n: 'Adi' }, { id: 'melqui-l1', n: 'Melqui' }, { id: 'neri', n: 'Neri' },
    // Exílio e retorno
    { id: 'salatiel', n: 'Salatiel', s: 'Nascido no exílio', also: 'Seus irmãos, também filhos de Jeconias, foram Malquirão, Pedaías, Senazar, Jecamias, Hosama e Nedabias (1Cr 3:17-18).',
      note: 'Mateus o chama filho de Jeconias, e Lucas, filho de Neri: aqui as duas linhas se encontram.', refs: ['1Cr 3:17', 'Mt 1:12', 'Lc 3:27'] },
    { id: 'zorobabel', n: 'Zorobabel', s: 'Governador do retorno', y: 'retorno em 536 a.C.',
      prom: 'Ag 2:23 — o Senhor o faria como um anel de selar, porque o tinha escolhido.',
      note: 'Liderou o retorno do cativeiro e o reinício do templo. Esdras, Ageu e os evangelhos o chamam filho de Salatiel; 1Cr 3:19 o dá como filho de Pedaías, irmão de Salatiel. Depois dele as duas genealogias se separam de novo.',
      refs: ['Ed 3:8', 'Ag 2:23', '1Cr 3:19', 'Mt 1:12-13', 'Lc 3:27'], img: 'o-408' },
    // Do retorno a José, lado de Mateus
    { id: 'abiude', n: 'Abiúde' }, { id: 'eliaquim-m', n: 'Eliaquim' }, { id: 'azor', n: 'Azor' },
    { id: 'sadoque', n: 'Sadoque' }, { id: 'aquim', n: 'Aquim' }, { id: 'eliude', n: 'Eliúde' },
    { id: 'eleazar', n: 'Eleazar' }, { id: 'mata', n: 'Matã' },
    { id: 'jaco-m', n: 'Jacó', lead: 'Em Mateus, é o pai de José, marido de Maria.' },
    // Do retorno a José, lado de Lucas
    { id: 'resa', n: 'Resa' }, { id: 'joana', n: 'Joanã' }, { id: 'joda', n: 'Jodá' },
    { id: 'jose-l2', n: 'José' }, { id: 'semei', n: 'Semei' }, { id: 'matatias-l1', n: 'Matatias' },
    { id: 'maate', n: 'Maate' }, { id: 'nagai', n: 'Nagai' }, { id: 'esli', n: 'Esli' },
    { id: 'naum', n: 'Naum' }, { id: 'amos', n: 'Amós' }, { id: 'matatias-l2', n: 'Matatias' },
    { id: 'jose-l3', n: 'José' }, { id: 'janai', n: 'Janai' }, { id: 'melqui-l2', n: 'Melqui' },
    { id: 'levi-l2', n: 'Levi' }, { id: 'matate-l2', n: 'Matate' },
    { id: 'eli', n: 'Eli', s: 'Pai de José em Lucas', lead: 'Em Lucas, José é chamado filho de Eli; muitos leem aqui a linha de Maria.' },
    // O Messias
    { id: 'jose', n: 'José', s: 'Marido de Maria', sp: 'Maria, “da qual nasceu Jesus” (Mt 1:16)', review: true,
      note: 'Descendente de Davi, carpinteiro de Nazaré. Mateus o chama filho de Jacó e Lucas, filho de Eli; Jesus era tido como seu filho.',
      refs: ['Mt 1:16', 'Mt 1:19-20', 'Lc 3:23'] },
    { id: 'jesus', n: 'Jesus', s: 'O Messias prometido', y: 'c. 4 a.C.',
      prom: 'Gl 4:4 — na plenitude dos tempos, Deus enviou o seu Filho, nascido de mulher.',
      also: 'Tiago, José, Simão e Judas são chamados seus irmãos (Mt 13:55).',
      note: 'Nascido de Maria em Belém, é a semente prometida desde o Éden, Filho de Davi e Filho de Deus.',
      refs: ['Mt 1:1', 'Mt 1:16', 'Lc 2:7', 'Lc 3:23'],
      cit: ['O Desejado de Todas as Nações, cap. 1–4'], img: 'ev-nascimento', go: 'panorama/ev-nascimento' },
  ];

  // The names known from one Gospel only share a fixed note and reference.
  const FIXED = [
    ['matata', 'neri', LC_ONLY, 'Lc 3:27-31'],
    ['resa', 'eli', LC_ONLY, 'Lc 3:23-27'],
    ['abiude', 'jaco-m', MT_ONLY, 'Mt 1:13-16'],
  ];
  (function fixedNotes() {
    const at = (id) => PEOPLE.findIndex((p) => p.id === id);
    for (const [from, to, note, ref] of FIXED) {
      for (let i = at(from); i <= at(to); i++) {
        const p = PEOPLE[i];
        p.note = p.lead ? p.lead + ' ' + note : note;
        delete p.lead;
        p.refs = [ref];
      }
    }
  })();

  const ERAS = [
    { id: 'ante', t: 'Antes do Dilúvio', r: 'Gn 5', c: 'eternidade',
      d: 'De Adão a Noé, dez gerações de vidas longas, pelas idades de Gênesis 5.',
      ids: ['adao', 'sete', 'enos', 'caina', 'maalalel', 'jarede', 'enoque', 'metusalem', 'lameque', 'noe'] },
    { id: 'pos', t: 'Depois do Dilúvio', r: 'Gn 11:10-26', c: 'igreja',
      d: 'De Sem a Abraão, dez gerações em que as idades diminuem rapidamente.',
      ids: ['sem', 'arfaxade', 'sala', 'heber', 'pelegue', 'reu', 'serugue', 'naor', 'tera', 'abraao'] },
    { id: 'pat', t: 'Os patriarcas', r: 'Gn 21–50', c: 'biblia',
      d: 'Isaque, Jacó e Judá: a promessa confirmada a cada geração.',
      ids: ['isaque', 'jaco', 'juda'] },
    { id: 'jud', t: 'De Judá a Davi', r: 'Rt 4:18-22 · 1Cr 2:4-15', c: 'calc',
      d: 'A linha de Perez até o rei Davi, como a registram Rute e Crônicas.',
      ids: ['perez', 'esrom', 'arao', 'aminadabe', 'naassom', 'salmom', 'boaz', 'obede', 'jesse', 'davi'] },
    { id: 'reis', t: 'De Davi ao exílio', r: 'Mt 1:6-11 · Lc 3:27-31', c: 'empire',
      d: 'Mateus segue os reis de Judá por Salomão; Lucas segue Natã, outro filho de Davi.',
      split: {
        mt: ['salomao', 'roboao', 'abias', 'asa', 'josafa', 'jorao', 'uzias', 'jotao', 'acaz', 'ezequias', 'manasses', 'amom', 'josias', 'jeconias'],
        lc: ['nata', 'matata', 'mena', 'melea', 'eliaquim-l', 'jona', 'jose-l1', 'juda-l', 'simeao', 'levi-l1', 'matate-l1', 'jorim', 'eliezer', 'josue-l', 'er', 'elmada', 'cosa', 'adi', 'melqui-l1', 'neri'],
      } },
    { id: 'exil', t: 'Exílio e retorno', r: 'Mt 1:12 · Lc 3:27', c: 'profecia',
      d: 'As duas linhas se encontram em Salatiel e Zorobabel, no tempo do cativeiro e da volta.',
      ids: ['salatiel', 'zorobabel'] },
    { id: 'ret', t: 'Do retorno a José', r: 'Mt 1:13-16 · Lc 3:23-27', c: 'symbol',
      d: 'Nomes conhecidos só pelos evangelhos, por Abiúde em Mateus e por Resa em Lucas.',
      split: {
        mt: ['abiude', 'eliaquim-m', 'azor', 'sadoque', 'aquim', 'eliude', 'eleazar', 'mata', 'jaco-m'],
        lc: ['resa', 'joana', 'joda', 'jose-l2', 'semei', 'matatias-l1', 'maate', 'nagai', 'esli', 'naum', 'amos', 'matatias-l2', 'jose-l3', 'janai', 'melqui-l2', 'levi-l2', 'matate-l2', 'eli'],
      } },
    { id: 'mes', t: 'O Messias', r: 'Mt 1:16 · Lc 3:23', c: 'adventista',
      d: 'José, marido de Maria, e Jesus, o Cristo.',
      ids: ['jose', 'jesus'] },
  ];

  // Branch entries: [name, reference, note, options, children]; the last three may be missing.
  const E = (n, ref, note, o, kids) => [n, ref || '', note || '', o || {}, kids || []];
  const F = { f: true };
  const G = { g: true };
  const semNome = (ref) => E('Outros filhos e filhas', ref, 'O texto diz que gerou “filhos e filhas”, sem dar os nomes.', G);
  const nomes = (ref, text, note) => text.split(', ').map((n) => E(n, ref, note));
  const cadeia = (ref, text, last) => {
    const names = text.split(' → ');
    let kids = last || [];
    for (let i = names.length - 1; i >= 0; i--) kids = [E(names[i], ref, '', {}, kids)];
    return kids;
  };
  const povo = (n, ref, note) => E(n, ref, note, G);
  const noted = (list, note) => { list[0][2] = note; return list; };

  const OMIT3 = 'A história dos reis passa por Acazias, Joás e Amazias antes de Uzias; Mateus os deixa de fora para formar três séries de 14 gerações.';

  const BRANCHES = {
    adao: [
      E('Caim', 'Gn 4:1', 'O primogênito; matou o irmão Abel e foi para a terra de Node.', {},
        cadeia('Gn 4:17-18', 'Enoque → Irade → Meujael → Metusael → Lameque',
          [...nomes('Gn 4:20-22', 'Jabal, Jubal, Tubalcaim'), E('Naamá', 'Gn 4:22', '', F)])),
      E('Abel', 'Gn 4:2', 'Pastor de ovelhas; sua oferta foi aceita, e Caim o matou.'),
      semNome('Gn 5:4'),
    ],
    sete: [semNome('Gn 5:7')], enos: [semNome('Gn 5:10')], caina: [semNome('Gn 5:13')],
    maalalel: [semNome('Gn 5:16')], jarede: [semNome('Gn 5:19')], enoque: [semNome('Gn 5:22')],
    metusalem: [semNome('Gn 5:26')], lameque: [semNome('Gn 5:30')],
    noe: [
      E('Cam', 'Gn 10:6', 'Pai de Canaã; dele vêm os povos do sul, do Egito e de Canaã.', {}, [
        E('Cuxe', 'Gn 10:6', '', {}, [
          ...nomes('Gn 10:7', 'Sebá, Havilá, Sabtá'),
          E('Raamá', 'Gn 10:7', '', {}, nomes('Gn 10:7', 'Sabá, Dedã')),
          E('Sabtecá', 'Gn 10:7'),
          E('Ninrode', 'Gn 10:8-10', 'Poderoso caçador; o princípio do seu reino foi Babel.'),
        ]),
        E('Mizraim', 'Gn 10:6', 'O nome hebraico do Egito.', {}, nomes('Gn 10:13-14', 'Ludim, Anamim, Leabim, Naftuim, Patrusim, Casluim, Caftorim')),
        E('Pute', 'Gn 10:6'),
        E('Canaã', 'Gn 10:6', 'Dele vêm os povos da terra que depois foi prometida a Abraão.', {},
          nomes('Gn 10:15-18', 'Sidom, Hete, Jebuseus, Amorreus, Girgaseus, Heveus, Arqueus, Sineus, Arvadeus, Zemareus, Hamateus')),
      ]),
      E('Jafé', 'Gn 10:2', 'Dele vêm os povos do norte e das ilhas.', {}, [
        E('Gômer', 'Gn 10:2', '', {}, nomes('Gn 10:3', 'Asquenaz, Rifate, Togarma')),
        E('Magogue', 'Gn 10:2'), E('Madai', 'Gn 10:2'),
        E('Javã', 'Gn 10:2', '', {}, nomes('Gn 10:4', 'Elisá, Társis, Quitim, Dodanim')),
        ...nomes('Gn 10:2', 'Tubal, Meseque, Tiras'),
      ]),
    ],
    sem: [
      ...nomes('Gn 10:22', 'Elão, Assur, Lude'),
      E('Arã', 'Gn 10:22', '', {}, nomes('Gn 10:23', 'Uz, Hul, Geter, Más')),
      semNome('Gn 11:11'),
    ],
    arfaxade: [semNome('Gn 11:13')], sala: [semNome('Gn 11:15')],
    heber: [
      E('Joctã', 'Gn 10:25', 'Irmão de Pelegue; seus filhos são em geral situados no sul da Arábia.', {},
        nomes('Gn 10:26-29', 'Almodá, Selefe, Hazarmavé, Jerá, Hadorão, Uzal, Dicla, Obal, Abimael, Sabá, Ofir, Havilá, Jobabe')),
      semNome('Gn 11:17'),
    ],
    pelegue: [semNome('Gn 11:19')], reu: [semNome('Gn 11:21')], serugue: [semNome('Gn 11:23')], naor: [semNome('Gn 11:25')],
    tera: [
      E('Naor', 'Gn 11:26', 'Irmão de Abraão; a sua casa aparece depois na Mesopotâmia, na cidade de Naor (Gn 24:10), e seu neto Labão, em Harã (Gn 27:43).', {}, [
        ...nomes('Gn 22:21', 'Uz, Buz'),
        E('Quemuel', 'Gn 22:21', '', {}, [E('Arã', 'Gn 22:21')]),
        ...nomes('Gn 22:22', 'Quésede, Hazo, Pildas, Jidlafe'),
        E('Betuel', 'Gn 22:22', 'Pai de Rebeca e de Labão.', {}, [
          E('Rebeca', 'Gn 22:23', 'Mulher de Isaque.', F),
          E('Labão', 'Gn 24:29', 'Irmão de Rebeca, tio e sogro de Jacó.', {}, [
            E('Lia', 'Gn 29:16', 'Mulher de Jacó, mãe de Judá.', F),
            E('Raquel', 'Gn 29:16', 'Mulher amada de Jacó, mãe de José e Benjamim.', F),
          ]),
        ]),
        E('Filhos de Reumá', 'Gn 22:24', 'Filhos de Naor com a sua concubina Reumá.', G, nomes('Gn 22:24', 'Tebá, Gaã, Taás, Maaca')),
      ]),
      E('Harã', 'Gn 11:27-28', 'Morreu em Ur dos caldeus, antes de seu pai.', {}, [
        E('Ló', 'Gn 11:27', 'Sobrinho de Abraão; foi salvo da destruição de Sodoma.', {}, [
          E('Moabe', 'Gn 19:37'), E('Ben-Ami', 'Gn 19:38'),
        ]),
        E('Milca', 'Gn 11:29', 'Mulher de Naor.', F),
        E('Iscá', 'Gn 11:29', '', F),
      ]),
      E('Sara', 'Gn 20:12', 'Meia-irmã de Abraão, filha do mesmo pai, e sua mulher.', F),
    ],
    abraao: [
      E('Ismael', 'Gn 16:15', 'Filho de Abraão com Agar; Deus prometeu fazer dele uma grande nação.', {}, [
        ...nomes('Gn 25:13-15', 'Nebaiote, Quedar, Adbeel, Mibsão, Misma, Dumá, Massá, Hadade, Tema, Jetur, Nafis, Quedemá'),
        E('Basemate', 'Gn 36:3', 'Filha de Ismael e mulher de Esaú.', F),
      ]),
      E('Filhos de Quetura', 'Gn 25:1-2', 'Filhos de Abraão com Quetura, que ele despediu para o oriente.', G, [
        E('Zinrã', 'Gn 25:2'),
        E('Jocsã', 'Gn 25:2', '', {}, [
          E('Sabá', 'Gn 25:3'),
          E('Dedã', 'Gn 25:3', '', {}, nomes('Gn 25:3', 'Assurim, Letusim, Leumim')),
        ]),
        E('Medã', 'Gn 25:2'),
        E('Midiã', 'Gn 25:2', '', {}, nomes('Gn 25:4', 'Efá, Efer, Enoque, Abida, Elda')),
        ...nomes('Gn 25:2', 'Isbaque, Suá'),
      ]),
    ],
    isaque: [
      E('Esaú', 'Gn 25:25', 'Irmão gêmeo de Jacó; vendeu a primogenitura e é chamado Edom.', {}, [
        E('Elifaz', 'Gn 36:10', '', {}, [
          E('Temã', 'Gn 36:11'),
          ...nomes('Gn 36:11', 'Omar, Zefô, Gaetã, Quenaz'),
          E('Amaleque', 'Gn 36:12'),
        ]),
        E('Reuel', 'Gn 36:10', '', {}, nomes('Gn 36:13', 'Naate, Zerá, Samá, Mizá')),
        ...nomes('Gn 36:5', 'Jeús, Jalão, Corá'),
      ]),
    ],
    jaco: [
      E('Rúben', 'Gn 29:32', 'O primogênito de Jacó e Lia.', {}, nomes('Gn 46:9', 'Enoque, Palu, Hezrom, Carmi')),
      E('Simeão', 'Gn 29:33', '', {}, nomes('Gn 46:10', 'Jemuel, Jamim, Oade, Jaquim, Zoar, Saul')),
      E('Levi', 'Gn 29:34', 'Pai da tribo dos sacerdotes e levitas.', {}, nomes('Gn 46:11', 'Gérson, Coate, Merari')),
      E('Dã', 'Gn 30:6', '', {}, [E('Husim', 'Gn 46:23')]),
      E('Naftali', 'Gn 30:8', '', {}, nomes('Gn 46:24', 'Jazeel, Guni, Jezer, Silém')),
      E('Gade', 'Gn 30:11', '', {}, nomes('Gn 46:16', 'Zifiom, Hagi, Suni, Esbom, Eri, Arodi, Areli')),
      E('Aser', 'Gn 30:13', '', {}, [...nomes('Gn 46:17', 'Imna, Isvá, Isvi, Berias'), E('Sera', 'Gn 46:17', '', F)]),
      E('Issacar', 'Gn 30:18', '', {}, nomes('Gn 46:13', 'Tola, Puva, Jó, Sinrom')),
      E('Zebulom', 'Gn 30:20', '', {}, nomes('Gn 46:14', 'Serede, Elom, Jaleel')),
      E('Diná', 'Gn 30:21', 'A filha de Jacó e Lia.', F),
      E('José', 'Gn 30:24', 'Vendido pelos irmãos, tornou-se governador do Egito.', {}, nomes('Gn 41:51-52', 'Manassés, Efraim')),
      E('Benjamim', 'Gn 35:18', 'O filho mais novo, de Raquel.', {}, nomes('Gn 46:21', 'Belá, Bequer, Asbel, Gera, Naamã, Eí, Rôs, Mupim, Hupim, Arde')),
    ],
    juda: [
      E('Er', 'Gn 38:3', 'Primogênito de Judá; era mau aos olhos do Senhor, que o matou.'),
      E('Onã', 'Gn 38:4'),
      E('Selá', 'Gn 38:5'),
      E('Zera', 'Gn 38:30', 'Irmão gêmeo de Perez.'),
    ],
    perez: [E('Hamul', 'Gn 46:12')],
    esrom: [
      E('Jerameel', '1Cr 2:9', '', {}, nomes('1Cr 2:25', 'Rão, Buna, Orém, Ozém, Aías')),
      E('Quelubai', '1Cr 2:9', 'Também chamado Calebe.', {}, cadeia('1Cr 2:19-20', 'Hur → Uri → Bezalel')),
    ],
    aminadabe: [
      E('Eliseba', 'Êx 6:23', 'Mulher de Arão, o sacerdote.', F, [
        ...nomes('Êx 6:23', 'Nadabe, Abiú'),
        E('Eleazar', 'Êx 6:23', 'Sucedeu a Arão como sumo sacerdote.', {}, [E('Fineias', 'Êx 6:25')]),
        E('Itamar', 'Êx 6:23'),
      ]),
    ],
    jesse: [
      ...nomes('1Cr 2:13-15', 'Eliabe, Abinadabe'),
      E('Simeia', '1Cr 2:13', '', {}, [E('Jonadabe', '2Sm 13:3'), E('Jônatas', '2Sm 21:21')]),
      ...nomes('1Cr 2:14-15', 'Natanael, Radai, Ozém'),
      E('Zeruia', '1Cr 2:16', 'Irmã de Davi, mãe de três dos seus valentes.', F, nomes('1Cr 2:16', 'Joabe, Abisai, Asael')),
      E('Abigail', '1Cr 2:16', '', F, [E('Amasa', '1Cr 2:17')]),
    ],
    davi: [
      E('Amnom', '1Cr 3:1', 'O primogênito, nascido em Hebrom.'),
      E('Daniel', '1Cr 3:1'),
      E('Absalão', '1Cr 3:2', 'Revoltou-se contra o pai e morreu na batalha.', {}, [E('Tamar', '2Sm 14:27', '', F)]),
      ...nomes('1Cr 3:2-3', 'Adonias, Sefatias, Itreão'),
      ...nomes('1Cr 3:5', 'Simeia, Sobabe'),
      E('Nascidos em Jerusalém', '1Cr 14:4-7', 'Os outros filhos de Davi nascidos em Jerusalém, com os nomes de 1Cr 14:5-7; 1Cr 3:6-8 dá Elisama e Elifelete no lugar de Elisua e Elpelete, e 2Sm 5:16 chama Eliada o Beeliada de 1Cr 14:7.', G,
        nomes('1Cr 14:5-7', 'Ibar, Elisua, Elpelete, Nogá, Nefegue, Jafia, Elisama, Eliada, Elifelete')),
      E('Tamar', '1Cr 3:9', 'Filha de Davi, irmã de Absalão.', F),
    ],
    salomao: [E('Tafate', '1Rs 4:11', '', F), E('Basemate', '1Rs 4:15', '', F)],
    roboao: [
      E('28 filhos e 60 filhas', '2Cr 11:21', 'Roboão teve dezoito mulheres e sessenta concubinas.', G,
        [...nomes('2Cr 11:19', 'Jeús, Semarias, Zaão'), ...nomes('2Cr 11:20', 'Atai, Ziza, Selomite')]),
    ],
    abias: [E('22 filhos e 16 filhas', '2Cr 13:21', 'Abias teve catorze mulheres.', G)],
    josafa: [
      E('Irmãos de Jorão', '2Cr 21:2', 'Os outros filhos de Josafá, mortos por Jorão quando ele se firmou no trono.', G,
        nomes('2Cr 21:2', 'Azarias, Jeiel, Zacarias, Azarias, Micael, Sefatias')),
    ],
    jorao: [
      E('Acazias', '2Rs 8:24', OMIT3, { omit: true }, [
        E('Joás', '2Rs 11:2', OMIT3, { omit: true }, [
          E('Amazias', '2Rs 14:1', OMIT3, { omit: true }),
        ]),
      ]),
    ],
    josias: [
      E('Joanã', '1Cr 3:15'),
      E('Jeoaquim', '2Rs 23:34', 'Pai de Jeconias; Mateus passa direto de Josias a Jeconias.', { omit: true }),
      E('Zedequias', '1Cr 3:15', 'O último rei de Judá, levado cativo para Babilônia.'),
      E('Salum', '1Cr 3:15', 'Também chamado Jeoacaz.'),
    ],
    jeconias: nomes('1Cr 3:17-18', 'Malquirão, Pedaías, Senazar, Jecamias, Hosama, Nedabias'),
    zorobabel: [
      E('Mesulão', '1Cr 3:19'),
      E('Hananias', '1Cr 3:19', '', {}, nomes('1Cr 3:21', 'Pelatias, Jesaías')),
      E('Selomite', '1Cr 3:19', '', F),
      ...nomes('1Cr 3:20', 'Hasuba, Oel, Berequias, Hasadias, Jusabe-Hesede'),
    ],
    jose: [
      E('Irmãos de Jesus', 'Mt 13:55-56', 'Chamados irmãos de Jesus; a relação exata é lida de modos diferentes.', G, [
        ...nomes('Mt 13:55', 'Tiago, José, Simão, Judas'),
        E('Irmãs', 'Mt 13:56', 'Os vizinhos de Nazaré lembram que as irmãs de Jesus viviam entre eles.', G),
      ]),
    ],
  };

  // Entries appended below existing branch records: [line parent, path of names, entries].
  const GRAFTS = [
    ['noe', ['Cam', 'Cuxe', 'Ninrode'], [povo('Babel e a Assíria', 'Gn 10:10-11', 'Os reinos de Babel e de Nínive, na Mesopotâmia.')]],
    ['noe', ['Cam', 'Mizraim', 'Casluim'], [povo('Os filisteus', 'Gn 10:14', 'O texto diz que deles saíram os filisteus.')]],
    ['noe', ['Cam', 'Mizraim'], [povo('Os egípcios', 'Gn 50:11')]],
    ['noe', ['Cam', 'Canaã', 'Sidom'], [povo('Os sidônios (fenícios)', '1Rs 5:6')]],
    ['noe', ['Cam', 'Canaã', 'Hete'], [povo('Os heteus', 'Gn 23:10')]],
    ['noe', ['Jafé', 'Madai'], [povo('Os medos', 'Dn 5:28')]],
    ['noe', ['Jafé', 'Javã'], [povo('Os gregos', 'Dn 8:21', 'Javã é o nome hebraico da Grécia.')]],
    ['sem', ['Elão'], [povo('Os elamitas', 'Ed 4:9')]],
    ['sem', ['Assur'], [povo('Os assírios', 'Is 10:5')]],
    ['sem', ['Arã'], [povo('Os arameus (sírios)', 'Dt 26:5')]],
    ['heber', ['Joctã', 'Sabá'], [povo('Os sabeus', 'Jó 1:15')]],
    ['tera', ['Naor', 'Buz'], [povo('Os buzitas', 'Jó 32:2')]],
    ['tera', ['Harã', 'Ló', 'Moabe'], [povo('Os moabitas', 'Gn 19:37')]],
    ['tera', ['Harã', 'Ló', 'Ben-Ami'], [povo('Os amonitas', 'Gn 19:38')]],
    ['abraao', ['Ismael'], [povo('Os ismaelitas', 'Gn 37:25')]],
    ['abraao', ['Filhos de Quetura', 'Midiã'], [povo('Os midianitas', 'Gn 37:28')]],
    ['isaque', ['Esaú', 'Elifaz', 'Temã'], [povo('Os temanitas', 'Gn 36:34')]],
    ['isaque', ['Esaú', 'Elifaz', 'Amaleque'], [povo('Os amalequitas', 'Êx 17:8')]],
    ['isaque', ['Esaú'], [povo('Os edomitas', 'Gn 36:9', 'Esaú é Edom, pai dos edomitas.')]],
    ['jaco', ['Rúben', 'Palu'], [E('Eliabe', 'Nm 26:8', '', {}, nomes('Nm 26:9', 'Nemuel, Datã, Abirão'))]],
    ['jaco', ['Levi', 'Gérson'], nomes('Êx 6:17', 'Libni, Simei')],
    ['jaco', ['Levi', 'Coate'], [
      E('Anrão', 'Êx 6:18', 'Pai de Arão, Moisés e Miriã.', {}, [
        E('Arão', 'Êx 6:20', 'O primeiro sumo sacerdote, irmão de Moisés.'),
        E('Moisés', 'Êx 6:20', 'Libertador de Israel e mediador da lei.'),
        E('Miriã', 'Nm 26:59', 'Profetisa, irmã de Arão e Moisés.', F),
      ]),
      E('Izar', 'Êx 6:18', '', {}, nomes('Êx 6:21', 'Corá, Nefegue, Zicri')),
      E('Hebrom', 'Êx 6:18'),
      E('Uziel', 'Êx 6:18', '', {}, nomes('Êx 6:22', 'Misael, Elzafã, Sitri')),
    ]],
    ['jaco', ['Levi', 'Coate', 'Anrão', 'Moisés'], [
      E('Gérson', 'Êx 18:3', '', {}, [E('Jônatas', 'Jz 18:30', 'Sacerdote da tribo de Dã. Em Jz 18:30 a edição de 1911 o chama “filho de Gerson, o filho de Manasseh”; o texto hebraico traz ali o nome de Moisés com uma letra suspensa, e outras versões leem Moisés.')]),
      E('Eliézer', 'Êx 18:4', '', {}, [E('Reabias', '1Cr 23:17')]),
    ]],
    ['jaco', ['Levi', 'Coate', 'Izar', 'Corá'], nomes('Êx 6:24', 'Assir, Elcana, Abiasafe')],
    ['jaco', ['Levi', 'Merari'], nomes('Êx 6:19', 'Mali, Musi')],
    ['jaco', ['Dã'], [povo('A tribo de Dã', 'Nm 26:42-43')]],
    ['jaco', ['Aser', 'Berias'], nomes('Gn 46:17', 'Héber, Malquiel')],
    ['jaco', ['Issacar', 'Tola'], nomes('1Cr 7:2', 'Uzi, Refaías, Jeriel, Jamai, Ibsão, Samuel')],
    ['jaco', ['José', 'Manassés'], cadeia('Nm 26:29', 'Maquir → Gileade', [
      ...nomes('Nm 26:30-32', 'Iezer, Heleque, Asriel, Siquém, Semida'),
      E('Héfer', 'Nm 26:32', '', {}, [E('Zelofeade', 'Nm 26:33', 'Não teve filhos, só filhas, que receberam a herança do pai.', {}, [
        E('Maalá', 'Nm 27:1', '', F), E('Noa', 'Nm 27:1', '', F), E('Hogla', 'Nm 27:1', '', F),
        E('Milca', 'Nm 27:1', '', F), E('Tirza', 'Nm 27:1', '', F),
      ])]),
    ])],
    ['jaco', ['José', 'Efraim'], [
      ...nomes('Nm 26:35', 'Sutela, Bequer, Taã'),
      E('Berias', '1Cr 7:21-23', 'Nasceu depois que os homens de Gate mataram filhos de Efraim.'),
      ...noted(cadeia('1Cr 7:25-27', 'Refa → Telá → Taã → Ladã → Amiúde → Elisama → Num → Josué'),
        'O texto deixa em aberto se Refa era filho de Efraim ou de Berias.'),
    ]],
    ['jaco', ['Benjamim'], [
      E('A casa de Saul', '1Sm 9:1-2', 'A família do primeiro rei de Israel, da tribo de Benjamim.', G,
        cadeia('1Sm 9:1', 'Afias → Becorate → Zeror → Abiel → Quis', [E('Saul', '1Sm 9:2', '', {}, [
          E('Jônatas', '1Sm 14:49', 'Amigo fiel de Davi.', {}, [E('Mefibosete', '2Sm 9:6', '', {}, [E('Mica', '2Sm 9:12')])]),
          E('Isbosete', '2Sm 2:8'),
          ...nomes('1Cr 8:33', 'Abinadabe, Malquisua'),
          E('Merabe', '1Sm 14:49', '', F), E('Mical', '1Sm 14:49', 'Mulher de Davi.', F),
        ])])),
      E('Mordecai e Ester', 'Et 2:5-7', 'A família benjamita de Mordecai e de sua prima Ester.', G, [
        E('Quis', 'Et 2:5', '', {}, [E('Simei', 'Et 2:5', '', {}, [
          E('Jair', 'Et 2:5', '', {}, [E('Mordecai', 'Et 2:5', 'Criou a prima Ester e salvou os judeus na Pérsia.')]),
          E('Abiail', 'Et 2:15', 'Tio de Mordecai; tradicionalmente lido como filho de Simei.', {}, [E('Ester', 'Et 2:7', 'Rainha da Pérsia.', F)]),
        ])]),
      ]),
    ]],
    ['juda', ['Selá'], nomes('1Cr 4:21', 'Er, Lada')],
    ['juda', ['Zera'], [
      E('Zinri', '1Cr 2:6', '', {}, cadeia('1Cr 2:7', 'Carmi → Acã')),
      E('Etã', '1Cr 2:6', '', {}, [E('Azarias', '1Cr 2:8')]),
      ...nomes('1Cr 2:6', 'Hemã, Calcol, Dara'),
    ]],
  ];

  // How the children of a group record relate to the family (the group's title is no parent name).
  const GROUP_KIN = {
    'Filhos de Reumá': 'Filho de Naor e Reumá',
    'Filhos de Quetura': 'Filho de Abraão e Quetura',
    'Nascidos em Jerusalém': 'Filho de Davi, nascido em Jerusalém',
    '28 filhos e 60 filhas': 'Filho de Roboão',
    'Irmãos de Jorão': 'Filho de Josafá, irmão de Jorão',
    'A casa de Saul': 'Antepassado de Saul, de Benjamim',
    'Mordecai e Ester': 'Bisavô de Mordecai, de Benjamim',
    'Irmãos de Jesus': 'Chamado irmão de Jesus',
  };

  const NATIONS = [
    { id: 'jafe', n: 'Jafé', ref: 'Gn 10:2-5', c: 'igreja', go: 'noe~1',
      d: 'Os povos do norte e das costas do mar: deles se repartiram as ilhas das nações (Gn 10:5).',
      kids: [
        ['Gômer', 'cimérios, ao norte do mar Negro', 'Gn 10:2', [['Asquenaz', 'citas', 'Gn 10:3'], ['Rifate', '', 'Gn 10:3'], ['Togarma', 'Armênia', 'Gn 10:3']]],
        ['Magogue', 'povos do extremo norte', 'Gn 10:2'],
        ['Madai', 'medos', 'Gn 10:2'],
        ['Javã', 'gregos (jônios)', 'Gn 10:2', [['Elisá', 'Chipre ou Sicília', 'Gn 10:4'], ['Társis', 'costa ocidental do Mediterrâneo', 'Gn 10:4'], ['Quitim', 'Chipre', 'Gn 10:4'], ['Dodanim', 'Rodes', 'Gn 10:4']]],
        ['Tubal', 'Ásia Menor', 'Gn 10:2'],
        ['Meseque', 'Ásia Menor', 'Gn 10:2'],
        ['Tiras', 'talvez os trácios', 'Gn 10:2'],
      ] },
    { id: 'cam', n: 'Cam', ref: 'Gn 10:6-20', c: 'adventista', go: 'noe~0',
      d: 'Os povos do sul e do Oriente Próximo: a Etiópia, o Egito, a Líbia e Canaã, e os reinos de Ninrode.',
      kids: [
        ['Cuxe', 'Etiópia (Núbia)', 'Gn 10:6', [
          ['Sebá', 'alto Nilo', 'Gn 10:7'], ['Havilá', 'Arábia', 'Gn 10:7'], ['Sabtá', 'Arábia', 'Gn 10:7'],
          ['Raamá', 'Arábia', 'Gn 10:7', [['Sabá', 'Arábia', 'Gn 10:7'], ['Dedã', 'norte da Arábia', 'Gn 10:7']]],
          ['Sabtecá', 'Arábia', 'Gn 10:7'], ['Ninrode', 'Babel, Ereque, Acade e Nínive', 'Gn 10:8-12']]],
        ['Mizraim', 'Egito', 'Gn 10:6', [
          ['Ludim', '', 'Gn 10:13'], ['Anamim', '', 'Gn 10:13'], ['Leabim', 'líbios', 'Gn 10:13'], ['Naftuim', 'Baixo Egito', 'Gn 10:13'],
          ['Patrusim', 'Alto Egito', 'Gn 10:14'], ['Casluim', 'de onde saíram os filisteus', 'Gn 10:14'], ['Caftorim', 'Creta', 'Gn 10:14']]],
        ['Pute', 'Líbia', 'Gn 10:6'],
        ['Canaã', 'a terra de Canaã', 'Gn 10:6', [
          ['Sidom', 'fenícios', 'Gn 10:15'], ['Hete', 'heteus (hititas)', 'Gn 10:15'], ['Jebuseus', 'Jerusalém', 'Gn 10:16'],
          ['Amorreus', '', 'Gn 10:16'], ['Girgaseus', '', 'Gn 10:16'], ['Heveus', '', 'Gn 10:17'], ['Arqueus', 'norte da Fenícia', 'Gn 10:17'],
          ['Sineus', '', 'Gn 10:17'], ['Arvadeus', 'ilha de Arvade', 'Gn 10:18'], ['Zemareus', '', 'Gn 10:18'], ['Hamateus', 'Hamate, na Síria', 'Gn 10:18']]],
      ] },
    { id: 'sem', n: 'Sem', ref: 'Gn 10:21-31', c: 'biblia', go: 'sem',
      d: 'Os povos da Mesopotâmia, da Síria e da Arábia; por Arfaxade segue a linha da promessa até Abraão.',
      kids: [
        ['Elão', 'elamitas, a leste da Babilônia', 'Gn 10:22'],
        ['Assur', 'assírios', 'Gn 10:22'],
        ['Arfaxade', '', 'Gn 10:22', [
          ['Salá', '', 'Gn 10:24', [
            ['Héber', 'antepassado dos hebreus', 'Gn 10:24', [
              ['Pelegue', '', 'Gn 10:25', null, { go: 'pelegue', line: 1 }],
              ['Joctã', 'tribos do sul da Arábia', 'Gn 10:25', [
                ['Almodá', '', 'Gn 10:26'], ['Selefe', '', 'Gn 10:26'], ['Hazarmavé', 'Hadramaute', 'Gn 10:26'], ['Jerá', '', 'Gn 10:26'],
                ['Hadorão', '', 'Gn 10:27'], ['Uzal', 'Iêmen', 'Gn 10:27'], ['Dicla', '', 'Gn 10:27'], ['Obal', '', 'Gn 10:28'],
                ['Abimael', '', 'Gn 10:28'], ['Sabá', 'sabeus', 'Gn 10:28'], ['Ofir', 'terra do ouro', 'Gn 10:29'],
                ['Havilá', 'Arábia', 'Gn 10:29'], ['Jobabe', '', 'Gn 10:29']]],
            ], { go: 'heber', line: 1 }],
          ], { go: 'sala', line: 1 }],
        ], { go: 'arfaxade', line: 1 }],
        ['Lude', 'lídios', 'Gn 10:22'],
        ['Arã', 'arameus (sírios)', 'Gn 10:22', [['Uz', '', 'Gn 10:23'], ['Hul', '', 'Gn 10:23'], ['Geter', '', 'Gn 10:23'], ['Más', '', 'Gn 10:23']]],
      ] },
  ];

  // ---- building ----
  const P = {};
  for (const p of PEOPLE) P[p.id] = p;

  const LINES = { mt: [], lc: [] };
  for (const era of ERAS) {
    if (era.ids) {
      for (const id of era.ids) { P[id].era = era.id; LINES.mt.push(id); LINES.lc.push(id); }
    } else {
      for (const side of ['mt', 'lc']) {
        for (const id of era.split[side]) { P[id].era = era.id; P[id].line = side; LINES[side].push(id); }
      }
    }
  }

  function register(parent, root, entries, offset) {
    const ids = [];
    entries.forEach((entry, i) => {
      const [n, ref, note, o, kids] = entry;
      const id = parent.id + '~' + (offset + i);
      const kin = parent.kid && parent.g ? GROUP_KIN[parent.n] : null;
      const rec = {
        id, n,
        s: o.g ? '' : (kin || ((o.f ? 'Filha de ' : 'Filho de ') + parent.n)),
        refs: ref ? [ref] : [],
        note: note || '',
        kid: parent.id, era: root.era,
      };
      if (o.f) rec.f = true;
      if (o.g) rec.g = true;
      if (o.omit) rec.omit = true;
      if (root.line) rec.line = root.line;
      P[id] = rec;
      ids.push(id);
      if (kids && kids.length) rec.kids = register(rec, root, kids, 0);
    });
    return ids;
  }

  for (const p of PEOPLE) {
    const list = BRANCHES[p.id];
    if (list) p.kids = register(p, p, list, 0);
  }

  for (const [lineId, path, entries] of GRAFTS) {
    let rec = P[lineId];
    for (const name of path) {
      rec = rec && rec.kids ? rec.kids.map((k) => P[k]).find((k) => k.n === name) : undefined;
    }
    if (!rec) {
      console.warn('Ramo não encontrado:', lineId + ' / ' + path.join(' / '));
      continue;
    }
    const added = register(rec, P[lineId], entries, rec.kids ? rec.kids.length : 0);
    rec.kids = (rec.kids || []).concat(added);
  }

  const byName = new Map();
  for (const id of Object.keys(P)) {
    const r = P[id];
    if (r.g) continue;
    if (!byName.has(r.n)) byName.set(r.n, []);
    byName.get(r.n).push(id);
  }
  for (const ids of byName.values()) {
    if (ids.length < 2) continue;
    for (const id of ids) P[id].hom = ids.filter((o) => o !== id);
  }

  // The texts of the page's guide ("Início e como usar"), read by js/guia.js: the example row,
  // the three steps, the legend, the page's own commands (markup), the cards and the tour.
  const GUIA = {
    title: 'Genealogia de Adão a Jesus',
    open: 'Abrir a genealogia',
    eyebrow: 'Gênesis · Mateus · Lucas',
    h1: ['A linhagem da promessa, ', 'de Adão a Jesus'],
    p: 'Logo depois da queda, Deus prometeu um Redentor, a “semente da mulher” (Gn 3:15). A promessa passou de <b>pai para filho</b>, geração após geração, até <b>Jesus</b>. Aqui você segue essa linha, vê os outros filhos de cada um e compara as genealogias de Mateus e de Lucas.',
    first: ['tree', 'Começar por Adão', 'tree'],
    demoLabel: 'Exemplo: de Adão a Abraão, de Abraão a Davi e de Davi a Jesus, a linha da promessa',
    demoBtn: 'Seguir a linha',
    row: [
      { n: 'Adão', i: 'person', c: 'eternidade', s: 'Gn 5', start: true },
      { chip: '20', suf: ' gerações' },
      { n: 'Abraão', i: 'person', c: 'biblia', s: 'Gn 12:3' },
      { chip: '14', suf: ' gerações' },
      { n: 'Davi', i: 'crown', c: 'empire', s: '2Sm 7:12' },
      { chip: '28', suf: ' gerações' },
      { n: 'Jesus', i: 'star', c: 'adventista', s: 'Mt 1 · Lc 3', fim: true }
    ],
    steps: [
      ['Ande pela árvore', 'Arraste a tela para descer pelas gerações; a roda do mouse rola e Ctrl + roda ou a pinça dão o zoom. Os botões embaixo levam a cada parte.'],
      ['Abra uma pessoa', 'Clique num nome para abrir o painel: quem foi, os textos bíblicos, a idade e as promessas. As setas ‹ › vão ao pai ou ao filho.'],
      ['Veja o que está ao lado', 'Ao lado da árvore estão a Tabela das Nações (Gn 10), as idades de Adão a Jacó, com quem conviveu com quem, e a comparação entre Mateus e Lucas.']
    ],
    legendH: 'O que você vê na tela',
    legend: [
      { i: 'person', c: 'biblia', shape: 'start', t: 'Linha da promessa', d: 'Os nomes de Adão a Jesus, ligados por uma linha forte que se divide em Davi e volta a se unir em José.' },
      { i: 'branch', c: 'igreja', shape: 'round', t: 'Outros filhos', d: 'Irmãos e outros descendentes em galhos que abrem e fecham, ou que somem com “Mostrar os outros filhos”.' },
      { i: 'seed', c: 'profecia', t: 'Promessa do Messias', d: 'O broto, a “semente da mulher”, marca quem recebeu uma promessa do Redentor.' },
      { i: 'globe', c: 'igreja', t: 'Tabela das Nações', d: 'Os povos que vieram de Sem, Cam e Jafé depois do Dilúvio.' },
      { i: 'bars', c: 'eternidade', t: 'Idades de Adão a Jacó', d: 'Cada barra é uma vida; tocar num nome mostra com quem ele conviveu: Adão, por exemplo, viveu até os dias de Lameque.' },
      { i: 'columns', c: 'empire', t: 'Mateus × Lucas', d: 'Por que as duas genealogias são diferentes e como uma completa a outra.' }
    ],
    cmds: [
      ['Voltar para Adão', 'Botão da casinha', 'Botão da casinha'],
      ['Abrir uma pessoa', 'Clique no nome', 'Toque no nome'],
      ['Pai ou filho na linha', '<kbd>←</kbd> <kbd>→</kbd> com o painel aberto', 'Setas ‹ › do painel'],
      ['Buscar um nome', '<kbd>Ctrl</kbd> <kbd>K</kbd>', 'Campo de busca']
    ],
    cardsH: 'Por onde começar',
    cards: [
      { go: 'p:adao', i: 'person', t: 'Adão', d: 'O primeiro homem, criado por Deus; a linha começa nele.', v: 'Abrir' },
      { go: 'p:abraao', i: 'star', t: 'Abraão', d: 'O pai da fé, a quem Deus prometeu abençoar todas as famílias da Terra.', v: 'Abrir' },
      { go: 'p:davi', i: 'crown', t: 'Davi', d: 'O rei a quem foi prometido um descendente no trono para sempre.', v: 'Abrir' },
      { go: 'p:jesus', i: 'heart', t: 'Jesus', d: 'O fim da linha da promessa, pelas genealogias de Mateus e de Lucas.', v: 'Abrir' },
      { go: 'nat', i: 'globe', t: 'Tabela das Nações', d: 'Os povos descendentes de Noé, segundo Gênesis 10.', v: 'Ver' },
      { go: 'ages', i: 'bars', t: 'Idades de Adão a Jacó', d: 'Cada vida numa barra e quem conviveu com quem.', v: 'Ver' },
      { go: 'cmp', i: 'columns', t: 'Mateus × Lucas', d: 'As duas genealogias de Jesus lado a lado.', v: 'Ver' }
    ],
    foot: 'Bíblia (Almeida Revista e Atualizada) e Espírito de Profecia, citado por livro e capítulo. As datas são aproximadas e estão em revisão.',
    // The guided tour, step by step (what each step points at and does is js/guia.js's, by id).
    tour: [
      { id: 'inicio', title: 'Bem-vindo ao tour',
        text: 'Em um minuto você conhece <b>a árvore</b>, o painel de cada pessoa e os painéis ao lado. Use as setas do teclado ou os botões abaixo.' },
      { id: 'abertura', title: 'A abertura',
        text: 'Os números da genealogia, a legenda das linhas e a chave para <b>mostrar ou esconder os outros filhos</b>.' },
      { id: 'pessoa', title: 'Cada cartão é uma pessoa',
        text: 'A linha forte é a <b>linha da promessa</b>, de pai para filho. Arraste para descer pelas gerações; a roda ou a pinça dão o zoom.' },
      { id: 'galhos', title: 'Os galhos',
        text: 'O botão <b>+</b> ou <b>−</b> abre e fecha os outros filhos de alguém. Noé teve Sem, Cam e Jafé, e a promessa segue por <b>Sem</b>.' },
      { id: 'painel', title: 'O painel da pessoa',
        text: 'Um clique num nome abre este painel: quem foi, os <b>textos bíblicos</b>, a idade e as promessas do Messias. As setas ‹ › vão ao pai ou ao filho; no alto, dá para aumentar o texto e copiar o link.' },
      { id: 'irpara', title: 'Ir para',
        text: 'Atalhos para cada parte: a abertura, a árvore, a <b>Tabela das Nações</b>, as idades e Mateus × Lucas.' },
      { id: 'idades', title: 'As idades',
        text: 'Cada barra é uma vida, pelas idades de Gênesis 5 e 11. Toque num nome para ver <b>quem conviveu com quem</b>.' },
      { id: 'controles', title: 'Controles',
        text: 'Aproximar, afastar, <b>ver tudo</b>, voltar para Adão e abrir ou fechar todos os galhos de uma vez.' },
      { id: 'busca', title: 'Busca',
        text: 'Busque qualquer nome, como <b>Rute</b> ou <b>Ismael</b>: a árvore abre o galho e mostra a pessoa. Atalho: <b>Ctrl + K</b>.' },
      { id: 'pronto', title: 'Pronto!',
        text: 'O botão <b>Como usar</b>, no alto, traz de volta este guia, os comandos e os atalhos. Bons estudos!' }
    ]
  };

  return { P, ERAS, LINES, AM0, NATIONS, GUIA };
})();
