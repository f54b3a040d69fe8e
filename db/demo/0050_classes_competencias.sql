-- The national classes and the competences of Vila Quiraz: the competences
-- of the district's courts, three more courts with their registry offices
-- and judges, and a class tree of three roots (civil, criminal, childhood
-- and youth) with articles, legal provisions, abbreviations and glossary
-- texts. Inquiry classes are of classification 2, precatory and order
-- letters of classification 3; criminal, childhood and small-claims classes
-- ask for no court costs.

insert into tblCompetencia (intCompetenciaId, strCompetencia) values
    (3, 'Família e Sucessões'),
    (4, 'Fazenda Pública'),
    (5, 'Juizado Especial Cível'),
    (7, 'Execução Penal'),
    (8, 'Violência Doméstica e Familiar contra a Mulher')
on conflict do nothing;

insert into tblCartorio (intCartorioId, intMunicipioComarcaId, strCartorio, bolSecretaria) values
    (10, 2101, 'Cartório do 2º Ofício', 0),
    (11, 2101, 'Secretaria do Juizado Especial', 1)
on conflict do nothing;

insert into tblVara (intVaraId, intMunicipioComarcaId, strVara, intTipoVaraId, intTipoComarcaId,
                     bolUsaCentralMandados, intUnidadeOrigemId) values
    (10, 2101, '2ª Vara Cível', 1, 1, 'N', 4110),
    (11, 2101, 'Vara de Família, Infância e Juventude', 1, 1, 'N', 4111),
    (12, 2101, 'Juizado Especial Cível e Criminal', 1, 1, 'N', 4112)
on conflict do nothing;

-- The 2nd office serves the 2nd civil court and the family and youth court;
-- the small-claims court has its own secretariat.
insert into tblVaraCartorio (intVaraCartorioId, intMunicipioComarcaId, intVaraId, intCartorioId) values
    (10, 2101, 10, 10),
    (11, 2101, 11, 10),
    (12, 2101, 12, 11)
on conflict do nothing;

insert into tblJuiz (intJuizId, strJuiz) values
    (10, 'Marcela Ribeiro Antunes'),
    (11, 'Otávio Nogueira Falcão'),
    (12, 'Lúcia Helena Barreto')
on conflict do nothing;

insert into tblVaraJuiz (intVaraId, intMunicipioComarcaId, intJuizId, dtaInicio)
select v.vara, 2101, v.juiz, v.inicio::timestamp
  from (values (10, 10, '2022-02-01'), (11, 11, '2019-08-15'), (12, 12, '2023-05-02')) as v(vara, juiz, inicio)
 where not exists (select from tblVaraJuiz j where j.intVaraId = v.vara and j.intMunicipioComarcaId = 2101
                                              and j.intJuizId = v.juiz);

-- Civil matters go to both civil courts, childhood and youth (whose cases
-- are secret) to the family and youth court besides the criminal one.
insert into tblCompetenciaVara (intCompetenciaId, intVaraId, intMunicipioComarcaId) values
    (1, 10, 2101),
    (3, 11, 2101), (3, 1, 2101),
    (4, 1, 2101), (4, 10, 2101),
    (5, 12, 2101),
    (6, 11, 2101),
    (7, 2, 2101),
    (8, 2, 2101), (8, 11, 2101)
on conflict do nothing;

-- The classes the earlier demonstration rows hold get their details and
-- their classification (a case, not an inquiry).
update tblClasseCNJ set intClassificacaoId = 1, bolExigeCustas = 'S' where intClasseCNJId = 2;
update tblClasseCNJ set strDispositivoLegal = 'Lei nº 13.105/2015 (Código de Processo Civil)', strArtigo = 'arts. 318 a 512', strGlossario = 'Procedimento aplicável a todas as causas para as quais a lei não preveja procedimento especial.',
       intClassificacaoId = 1, bolExigeCustas = 'S'
 where intClasseCNJId = 7;
update tblClasseCNJ set intClassificacaoId = 1, bolExigeCustas = 'N' where intClasseCNJId = 268;
update tblClasseCNJ set strDispositivoLegal = 'Decreto-Lei nº 3.689/1941 (Código de Processo Penal)', strArtigo = 'arts. 394 a 405', strGlossario = 'Procedimento comum aplicável aos crimes cuja pena máxima cominada seja igual ou superior a quatro anos de privação de liberdade.',
       intClassificacaoId = 1, bolExigeCustas = 'N'
 where intClasseCNJId = 283;

insert into tblClasseCNJ (intClasseCNJId, strClasseCNJ, strClasseCNJDescricao, intClasseCNJPaiId,
                          strDispositivoLegal, strArtigo, strSigla, strGlossario, intClassificacaoId,
                          bolDesabilitado, bolExigeCustas) values
    (1106, 'Processo de Conhecimento', 'PROCESSO CÍVEL E DO TRABALHO | PROCESSO DE CONHECIMENTO', 2, null, null, null, null, 1, 'N', 'S'),
    (65, 'Ação Civil Pública', 'PROCESSO CÍVEL E DO TRABALHO | PROCESSO DE CONHECIMENTO | AÇÃO CIVIL PÚBLICA', 1106, 'Lei nº 7.347/1985', 'art. 1º', 'ACP', 'Ação de responsabilidade por danos morais e patrimoniais causados ao meio ambiente, ao consumidor, a bens e direitos de valor artístico, estético, histórico, turístico e paisagístico, ou a qualquer outro interesse difuso ou coletivo.', 1, 'N', 'S'),
    (120, 'Mandado de Segurança Cível', 'PROCESSO CÍVEL E DO TRABALHO | PROCESSO DE CONHECIMENTO | MANDADO DE SEGURANÇA CÍVEL', 1106, 'Lei nº 12.016/2009', 'art. 1º', 'MSCiv', 'Ação para proteger direito líquido e certo, não amparado por habeas corpus ou habeas data, contra ilegalidade ou abuso de poder de autoridade.', 1, 'N', 'S'),
    (436, 'Procedimento do Juizado Especial Cível', 'PROCESSO CÍVEL E DO TRABALHO | PROCESSO DE CONHECIMENTO | PROCEDIMENTO DO JUIZADO ESPECIAL CÍVEL', 1106, 'Lei nº 9.099/1995', 'arts. 3º e 14', 'PJEC', 'Causas cíveis de menor complexidade, cujo valor não exceda a quarenta vezes o salário mínimo.', 1, 'N', 'N'),
    (26, 'Procedimentos Especiais', 'PROCESSO CÍVEL E DO TRABALHO | PROCESSO DE CONHECIMENTO | PROCEDIMENTOS ESPECIAIS', 1106, null, null, null, null, 1, 'N', 'S'),
    (32, 'Consignação em Pagamento', 'PROCESSO CÍVEL E DO TRABALHO | PROCESSO DE CONHECIMENTO | PROCEDIMENTOS ESPECIAIS | CONSIGNAÇÃO EM PAGAMENTO', 26, 'Lei nº 13.105/2015 (Código de Processo Civil)', 'arts. 539 a 549', 'ConsPag', 'Depósito judicial da quantia ou da coisa devida, com efeito de pagamento, quando o credor se recusa a receber.', 1, 'N', 'S'),
    (39, 'Inventário', 'PROCESSO CÍVEL E DO TRABALHO | PROCESSO DE CONHECIMENTO | PROCEDIMENTOS ESPECIAIS | INVENTÁRIO', 26, 'Lei nº 13.105/2015 (Código de Processo Civil)', 'arts. 610 a 658', 'Inv', 'Procedimento de apuração e partilha dos bens deixados pela pessoa falecida entre os herdeiros.', 1, 'N', 'S'),
    (40, 'Monitória', 'PROCESSO CÍVEL E DO TRABALHO | PROCESSO DE CONHECIMENTO | PROCEDIMENTOS ESPECIAIS | MONITÓRIA', 26, 'Lei nº 13.105/2015 (Código de Processo Civil)', 'arts. 700 a 702', 'Mon', 'Ação de quem afirma, com base em prova escrita sem eficácia de título executivo, ter direito a pagamento de quantia ou entrega de coisa.', 1, 'N', 'S'),
    (49, 'Usucapião', 'PROCESSO CÍVEL E DO TRABALHO | PROCESSO DE CONHECIMENTO | PROCEDIMENTOS ESPECIAIS | USUCAPIÃO', 26, 'Lei nº 10.406/2002 (Código Civil)', 'arts. 1.238 a 1.244', 'Usuc', 'Ação de aquisição da propriedade pela posse prolongada e ininterrupta, na forma da lei.', 1, 'N', 'S'),
    (69, 'Alimentos - Lei Especial Nº 5.478/68', 'PROCESSO CÍVEL E DO TRABALHO | PROCESSO DE CONHECIMENTO | PROCEDIMENTOS ESPECIAIS | ALIMENTOS - LEI ESPECIAL Nº 5.478/68', 26, 'Lei nº 5.478/1968', 'art. 1º', 'Alim', 'Ação de alimentos pelo rito especial, com fixação de alimentos provisórios desde o despacho da inicial.', 1, 'N', 'S'),
    (81, 'Busca e Apreensão em Alienação Fiduciária', 'PROCESSO CÍVEL E DO TRABALHO | PROCESSO DE CONHECIMENTO | PROCEDIMENTOS ESPECIAIS | BUSCA E APREENSÃO EM ALIENAÇÃO FIDUCIÁRIA', 26, 'Decreto-Lei nº 911/1969', 'art. 3º', 'BAAF', 'Medida do credor fiduciário para reaver o bem alienado fiduciariamente quando comprovada a mora do devedor.', 1, 'N', 'S'),
    (99, 'Divórcio Litigioso', 'PROCESSO CÍVEL E DO TRABALHO | PROCESSO DE CONHECIMENTO | PROCEDIMENTOS ESPECIAIS | DIVÓRCIO LITIGIOSO', 26, 'Constituição Federal', 'art. 226, § 6º', 'DivLit', 'Dissolução do casamento requerida por um dos cônjuges sem o consentimento do outro.', 1, 'N', 'S'),
    (1200, 'Ação Sumária (classe extinta)', 'PROCESSO CÍVEL E DO TRABALHO | PROCESSO DE CONHECIMENTO | AÇÃO SUMÁRIA (CLASSE EXTINTA)', 1106, 'Lei nº 5.869/1973', 'arts. 275 a 281', 'Sum', 'Rito sumário do código anterior, extinto; classe mantida apenas para os processos antigos.', 1, 'S', 'S'),
    (158, 'Processo de Execução', 'PROCESSO CÍVEL E DO TRABALHO | PROCESSO DE EXECUÇÃO', 2, null, null, null, null, 1, 'N', 'S'),
    (159, 'Execução de Título Extrajudicial', 'PROCESSO CÍVEL E DO TRABALHO | PROCESSO DE EXECUÇÃO | EXECUÇÃO DE TÍTULO EXTRAJUDICIAL', 158, 'Lei nº 13.105/2015 (Código de Processo Civil)', 'arts. 771 e 784', 'ExTiEx', 'Execução fundada em título a que a lei atribui força executiva, como a nota promissória, o cheque e a duplicata.', 1, 'N', 'S'),
    (1116, 'Execução Fiscal', 'PROCESSO CÍVEL E DO TRABALHO | PROCESSO DE EXECUÇÃO | EXECUÇÃO FISCAL', 158, 'Lei nº 6.830/1980', 'art. 1º', 'EF', 'Cobrança judicial da Dívida Ativa da União, dos Estados, do Distrito Federal, dos Municípios e de suas autarquias.', 1, 'N', 'S'),
    (1450, 'Cartas', 'PROCESSO CÍVEL E DO TRABALHO | CARTAS', 2, null, null, null, null, 1, 'N', 'S'),
    (258, 'Carta de Ordem Cível', 'PROCESSO CÍVEL E DO TRABALHO | CARTAS | CARTA DE ORDEM CÍVEL', 1450, 'Lei nº 13.105/2015 (Código de Processo Civil)', 'art. 237, I', 'CartOrdCiv', 'Carta expedida pelo tribunal para que juiz a ele vinculado pratique ato fora dos limites territoriais do local de sua sede.', 3, 'N', 'S'),
    (261, 'Carta Precatória Cível', 'PROCESSO CÍVEL E DO TRABALHO | CARTAS | CARTA PRECATÓRIA CÍVEL', 1450, 'Lei nº 13.105/2015 (Código de Processo Civil)', 'art. 237, III', 'CartPrecCiv', 'Carta expedida para que órgão jurisdicional de outra comarca pratique ou determine o cumprimento de ato de cooperação.', 3, 'N', 'S'),
    (1451, 'Carta Rogatória Cível', 'PROCESSO CÍVEL E DO TRABALHO | CARTAS | CARTA ROGATÓRIA CÍVEL', 1450, 'Lei nº 13.105/2015 (Código de Processo Civil)', 'art. 237, II', 'CartRogCiv', 'Carta pela qual autoridade judiciária estrangeira pede a prática de ato de cooperação jurídica internacional, após o exequatur.', 3, 'N', 'S'),
    (277, 'Procedimentos Investigatórios', 'PROCESSO CRIMINAL | PROCEDIMENTOS INVESTIGATÓRIOS', 268, null, null, null, null, 1, 'N', 'N'),
    (115, 'Procedimento Investigatório Criminal (PIC-MP)', 'PROCESSO CRIMINAL | PROCEDIMENTOS INVESTIGATÓRIOS | PROCEDIMENTO INVESTIGATÓRIO CRIMINAL (PIC-MP)', 277, 'Resolução CNMP nº 181/2017', 'art. 1º', 'PIC', 'Instrumento de investigação de natureza administrativa instaurado e presidido pelo membro do Ministério Público.', 2, 'N', 'N'),
    (279, 'Inquérito Policial', 'PROCESSO CRIMINAL | PROCEDIMENTOS INVESTIGATÓRIOS | INQUÉRITO POLICIAL', 277, 'Decreto-Lei nº 3.689/1941 (Código de Processo Penal)', 'arts. 4º a 23', 'IP', 'Procedimento administrativo da polícia judiciária destinado à apuração das infrações penais e da sua autoria.', 2, 'N', 'N'),
    (280, 'Termo Circunstanciado', 'PROCESSO CRIMINAL | PROCEDIMENTOS INVESTIGATÓRIOS | TERMO CIRCUNSTANCIADO', 277, 'Lei nº 9.099/1995', 'art. 69', 'TC', 'Registro da ocorrência de infração penal de menor potencial ofensivo, lavrado pela autoridade policial e encaminhado ao Juizado.', 2, 'N', 'N'),
    (281, 'Procedimento Comum', 'PROCESSO CRIMINAL | PROCEDIMENTO COMUM', 268, null, null, null, null, 1, 'N', 'N'),
    (10943, 'Ação Penal - Procedimento Sumário', 'PROCESSO CRIMINAL | PROCEDIMENTO COMUM | AÇÃO PENAL - PROCEDIMENTO SUMÁRIO', 281, 'Decreto-Lei nº 3.689/1941 (Código de Processo Penal)', 'arts. 531 a 538', 'APSum', 'Procedimento para os crimes cuja pena máxima cominada seja inferior a quatro anos de privação de liberdade.', 1, 'N', 'N'),
    (10944, 'Ação Penal - Procedimento Sumaríssimo', 'PROCESSO CRIMINAL | PROCEDIMENTO COMUM | AÇÃO PENAL - PROCEDIMENTO SUMARÍSSIMO', 281, 'Lei nº 9.099/1995', 'arts. 77 a 83', 'APSumss', 'Procedimento do Juizado Especial Criminal para as infrações penais de menor potencial ofensivo.', 1, 'N', 'N'),
    (308, 'Medidas Cautelares', 'PROCESSO CRIMINAL | MEDIDAS CAUTELARES', 268, null, null, null, null, 1, 'N', 'N'),
    (313, 'Pedido de Prisão Preventiva', 'PROCESSO CRIMINAL | MEDIDAS CAUTELARES | PEDIDO DE PRISÃO PREVENTIVA', 308, 'Decreto-Lei nº 3.689/1941 (Código de Processo Penal)', 'arts. 311 a 316', 'PPP', 'Requerimento de decretação da prisão preventiva do investigado ou acusado.', 1, 'N', 'N'),
    (1268, 'Medidas Protetivas de Urgência (Lei Maria da Penha) Criminal', 'PROCESSO CRIMINAL | MEDIDAS CAUTELARES | MEDIDAS PROTETIVAS DE URGÊNCIA (LEI MARIA DA PENHA) CRIMINAL', 308, 'Lei nº 11.340/2006', 'arts. 18 a 24', 'MPUMP', 'Medidas de proteção à mulher em situação de violência doméstica e familiar, como o afastamento do agressor do lar.', 1, 'N', 'N'),
    (325, 'Cartas', 'PROCESSO CRIMINAL | CARTAS', 268, null, null, null, null, 1, 'N', 'N'),
    (335, 'Carta de Ordem Criminal', 'PROCESSO CRIMINAL | CARTAS | CARTA DE ORDEM CRIMINAL', 325, 'Decreto-Lei nº 3.689/1941 (Código de Processo Penal)', 'art. 9º da Lei nº 8.038/1990', 'CartOrdCrim', 'Carta expedida pelo tribunal para a prática de ato processual penal por juiz a ele subordinado.', 3, 'N', 'N'),
    (355, 'Carta Precatória Criminal', 'PROCESSO CRIMINAL | CARTAS | CARTA PRECATÓRIA CRIMINAL', 325, 'Decreto-Lei nº 3.689/1941 (Código de Processo Penal)', 'arts. 353 a 356', 'CartPrecCrim', 'Carta para citação, intimação ou inquirição de testemunha residente fora da jurisdição do juiz do processo penal.', 3, 'N', 'N'),
    (1455, 'Carta Rogatória Criminal', 'PROCESSO CRIMINAL | CARTAS | CARTA ROGATÓRIA CRIMINAL', 325, 'Decreto-Lei nº 3.689/1941 (Código de Processo Penal)', 'arts. 783 a 786', 'CartRogCrim', 'Pedido de autoridade judiciária estrangeira para a prática de ato de instrução ou comunicação em processo penal.', 3, 'N', 'N'),
    (385, 'Execução Criminal', 'PROCESSO CRIMINAL | EXECUÇÃO CRIMINAL', 268, null, null, null, null, 1, 'N', 'N'),
    (386, 'Execução da Pena', 'PROCESSO CRIMINAL | EXECUÇÃO CRIMINAL | EXECUÇÃO DA PENA', 385, 'Lei nº 7.210/1984 (Lei de Execução Penal)', 'arts. 105 a 107', 'ExPen', 'Processo de cumprimento da pena privativa de liberdade ou restritiva de direitos imposta por sentença condenatória.', 1, 'N', 'N'),
    (1460, 'Infância e Juventude', 'INFÂNCIA E JUVENTUDE', 1, null, null, null, null, 1, 'N', 'N'),
    (1462, 'Seção Cível', 'INFÂNCIA E JUVENTUDE | SEÇÃO CÍVEL', 1460, null, null, null, null, 1, 'N', 'N'),
    (1463, 'Procedimentos Especiais do ECA', 'INFÂNCIA E JUVENTUDE | SEÇÃO CÍVEL | PROCEDIMENTOS ESPECIAIS DO ECA', 1462, null, null, null, null, 1, 'N', 'N'),
    (1401, 'Adoção', 'INFÂNCIA E JUVENTUDE | SEÇÃO CÍVEL | PROCEDIMENTOS ESPECIAIS DO ECA | ADOÇÃO', 1463, 'Lei nº 8.069/1990 (Estatuto da Criança e do Adolescente)', 'arts. 39 a 52-D', 'Ado', 'Medida excepcional e irrevogável de colocação da criança ou do adolescente em família substituta.', 1, 'N', 'N'),
    (1420, 'Guarda', 'INFÂNCIA E JUVENTUDE | SEÇÃO CÍVEL | PROCEDIMENTOS ESPECIAIS DO ECA | GUARDA', 1463, 'Lei nº 8.069/1990 (Estatuto da Criança e do Adolescente)', 'arts. 33 a 35', 'Gua', 'Regularização da posse de fato da criança ou do adolescente, com a obrigação de assistência material, moral e educacional.', 1, 'N', 'N'),
    (1428, 'Destituição do Poder Familiar', 'INFÂNCIA E JUVENTUDE | SEÇÃO CÍVEL | PROCEDIMENTOS ESPECIAIS DO ECA | DESTITUIÇÃO DO PODER FAMILIAR', 1463, 'Lei nº 8.069/1990 (Estatuto da Criança e do Adolescente)', 'arts. 155 a 163', 'DPF', 'Perda do poder familiar decretada judicialmente nas hipóteses da lei civil e de descumprimento dos deveres de sustento, guarda e educação.', 1, 'N', 'N'),
    (1426, 'Medidas de Proteção à Criança e Adolescente', 'INFÂNCIA E JUVENTUDE | SEÇÃO CÍVEL | MEDIDAS DE PROTEÇÃO À CRIANÇA E ADOLESCENTE', 1462, 'Lei nº 8.069/1990 (Estatuto da Criança e do Adolescente)', 'arts. 98 a 101', 'MPCA', 'Medidas aplicáveis sempre que os direitos da criança ou do adolescente forem ameaçados ou violados.', 1, 'N', 'N'),
    (1464, 'Seção Infracional', 'INFÂNCIA E JUVENTUDE | SEÇÃO INFRACIONAL', 1460, null, null, null, null, 1, 'N', 'N'),
    (1465, 'Processo de Apuração de Ato Infracional', 'INFÂNCIA E JUVENTUDE | SEÇÃO INFRACIONAL | PROCESSO DE APURAÇÃO DE ATO INFRACIONAL', 1464, 'Lei nº 8.069/1990 (Estatuto da Criança e do Adolescente)', 'arts. 171 a 190', 'PAAI', 'Apuração de conduta descrita como crime ou contravenção penal praticada por adolescente.', 1, 'N', 'N'),
    (1461, 'Auto de Apreensão em Flagrante', 'INFÂNCIA E JUVENTUDE | SEÇÃO INFRACIONAL | AUTO DE APREENSÃO EM FLAGRANTE', 1464, 'Lei nº 8.069/1990 (Estatuto da Criança e do Adolescente)', 'arts. 172 a 175', 'AAF', 'Registro da apreensão de adolescente em flagrante de ato infracional, lavrado pela autoridade policial.', 2, 'N', 'N'),
    (1466, 'Execução de Medidas Socioeducativas', 'INFÂNCIA E JUVENTUDE | SEÇÃO INFRACIONAL | EXECUÇÃO DE MEDIDAS SOCIOEDUCATIVAS', 1464, 'Lei nº 12.594/2012 (SINASE)', 'arts. 36 a 48', 'EMSE', 'Acompanhamento judicial do cumprimento da medida socioeducativa aplicada ao adolescente.', 1, 'N', 'N'),
    (1473, 'Cartas', 'INFÂNCIA E JUVENTUDE | CARTAS', 1460, null, null, null, null, 1, 'N', 'N'),
    (1474, 'Carta Precatória Infracional', 'INFÂNCIA E JUVENTUDE | CARTAS | CARTA PRECATÓRIA INFRACIONAL', 1473, 'Lei nº 8.069/1990 (Estatuto da Criança e do Adolescente)', 'art. 152', 'CartPrecInf', 'Carta para a prática, em outra comarca, de ato do processo de apuração de ato infracional.', 3, 'N', 'N'),
    (1478, 'Carta de Ordem Infracional', 'INFÂNCIA E JUVENTUDE | CARTAS | CARTA DE ORDEM INFRACIONAL', 1473, 'Lei nº 8.069/1990 (Estatuto da Criança e do Adolescente)', 'art. 152', 'CartOrdInf', 'Carta expedida pelo tribunal para a prática de ato em processo da infância e juventude por juiz a ele vinculado.', 3, 'N', 'N')
on conflict do nothing;

-- The classes each competence admits (a group takes a link too, so that
-- the classes below it reach the tree).
insert into tblCompetenciaClasseCNJ (intCompetenciaId, intClasseCNJId) values
    (1, 7), (1, 1106), (1, 65), (1, 120), (1, 26), (1, 32), (1, 40), (1, 49), (1, 81), (1, 158), (1, 159), (1, 1450), (1, 258), (1, 261), (1, 1451),
    (2, 283), (2, 277), (2, 115), (2, 279), (2, 280), (2, 281), (2, 10943), (2, 10944), (2, 308), (2, 313), (2, 325), (2, 335), (2, 355), (2, 1455),
    (3, 1106), (3, 26), (3, 39), (3, 69), (3, 99), (3, 1450), (3, 261),
    (4, 1106), (4, 65), (4, 120), (4, 158), (4, 1116), (4, 1450), (4, 261),
    (5, 1106), (5, 436),
    (6, 1462), (6, 1463), (6, 1401), (6, 1420), (6, 1428), (6, 1426), (6, 1464), (6, 1465), (6, 1461), (6, 1466), (6, 1473), (6, 1474), (6, 1478),
    (7, 385), (7, 386),
    (8, 277), (8, 279), (8, 280), (8, 281), (8, 10943), (8, 308), (8, 1268)
on conflict do nothing;
