// Illustrations of the prophecy page (keys "pro-" + link id), merged into the shared
// table (created if absent). Written by tools/pictures/tables.js from its manifest.
(function (T) {
  var R = {
    "pro-livro-selado": {"src":"img/pro/livro-selado.jpg","th":"img/pro/mini/livro-selado.jpg","t":"O livro selado e o anjo com o livrinho aberto","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-revela": {"src":"img/pro/revela.jpg","th":"img/pro/mini/revela.jpg","t":"Daniel recebe a revelação","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-juramento": {"src":"img/pro/juramento.jpg","th":"img/pro/mini/juramento.jpg","t":"O anjo jura sobre as águas","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-animais": {"src":"img/pro/animais.jpg","th":"img/pro/mini/animais.jpg","t":"Os quatro animais sobem do mar","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-chifres": {"src":"img/pro/chifres.jpg","th":"img/pro/mini/chifres.jpg","t":"O chifre pequeno entre os dez chifres","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-cabecas": {"src":"img/pro/cabecas.jpg","th":"img/pro/mini/cabecas.jpg","t":"A besta de sete cabeças sobe do mar","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-boca": {"src":"img/pro/boca.jpg","th":"img/pro/mini/boca.jpg","t":"A boca que fala grandes coisas","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-guerra": {"src":"img/pro/guerra.jpg","th":"img/pro/mini/guerra.jpg","t":"A guerra contra os santos","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-estrelas": {"src":"img/pro/estrelas.jpg","th":"img/pro/mini/estrelas.jpg","t":"Estrelas lançadas por terra","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-fogo": {"src":"img/pro/fogo.jpg","th":"img/pro/mini/fogo.jpg","t":"A besta lançada no fogo","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-tempo-tempos": {"src":"img/pro/tempo-tempos.jpg","th":"img/pro/mini/tempo-tempos.jpg","t":"A mulher guardada no deserto","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-ferida": {"src":"img/pro/ferida.jpg","th":"img/pro/mini/ferida.jpg","t":"A ferida mortal","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-trono": {"src":"img/pro/trono.jpg","th":"img/pro/mini/trono.jpg","t":"O trono e os livros abertos","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-santuario": {"src":"img/pro/santuario.jpg","th":"img/pro/mini/santuario.jpg","t":"O sumo sacerdote diante da arca","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-medir": {"src":"img/pro/medir.jpg","th":"img/pro/mini/medir.jpg","t":"O templo medido com a cana","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-cordeiro": {"src":"img/pro/cordeiro.jpg","th":"img/pro/mini/cordeiro.jpg","t":"O Cordeiro diante do trono","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-linho": {"src":"img/pro/linho.jpg","th":"img/pro/mini/linho.jpg","t":"O homem vestido de linho junto ao rio","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-nuvens": {"src":"img/pro/nuvens.jpg","th":"img/pro/mini/nuvens.jpg","t":"O Filho do homem sobre as nuvens","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-miguel": {"src":"img/pro/miguel.jpg","th":"img/pro/mini/miguel.jpg","t":"Miguel, o grande príncipe, se levanta","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-pedra": {"src":"img/pro/pedra.jpg","th":"img/pro/mini/pedra.jpg","t":"A pedra cortada sem mãos","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-santos": {"src":"img/pro/santos.jpg","th":"img/pro/mini/santos.jpg","t":"O reino dado aos santos","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-dez-dias": {"src":"img/pro/dez-dias.jpg","th":"img/pro/mini/dez-dias.jpg","t":"Legumes e água por dez dias","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-imagem": {"src":"img/pro/imagem.jpg","th":"img/pro/mini/imagem.jpg","t":"A imagem de ouro no campo de Dura","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-decreto": {"src":"img/pro/decreto.jpg","th":"img/pro/mini/decreto.jpg","t":"Daniel ora diante da janela aberta","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-babilonia": {"src":"img/pro/babilonia.jpg","th":"img/pro/mini/babilonia.jpg","t":"Babilônia, a grande, com o cálice de ouro","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-eufrates": {"src":"img/pro/eufrates.jpg","th":"img/pro/mini/eufrates.jpg","t":"O Eufrates seca para os reis do oriente","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-angustia": {"src":"img/pro/angustia.jpg","th":"img/pro/mini/angustia.jpg","t":"O povo de Deus ora no tempo de angústia","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-ressurreicao": {"src":"img/pro/ressurreicao.jpg","th":"img/pro/mini/ressurreicao.jpg","t":"Os mortos ressuscitam","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"},
    "pro-armagedom": {"src":"img/pro/armagedom.jpg","th":"img/pro/mini/armagedom.jpg","t":"O cavaleiro do céu sobre os montes","by":"Ilustração do Alvorim","lic":"Ilustração","pos":"50% 40%"}
  };
  for (var k in R) T[k] = R[k];
  window.IMAGES = T;
})((typeof IMAGES === 'object' && IMAGES) || {});
