-- Demonstration cases of Vila Quiraz, in both registry offices: the
-- Cartório do 1º Ofício (1ª Vara Cível, sector 2, origin unit 4101) and
-- the Secretaria da 2ª Vara Criminal (sector 3, origin unit 4102). Unique
-- numbers use segment 8 and court 26. Something for every kind of search:
--   123  José Aparecido da Silva x Maria das Graças Pereira; slip
--        12345678901 (also a cost row), two locations, movements of both
--        tables, a document, subjects, an excluded party, a petition
--   124  Comercial Quiraz Ltda x José Aparecido; precatory letter
--        0457/2024, debt certificate, two distributions, connected to 123,
--        received from Serra Alta
--   125  under secrecy, registry office 1 (Fernanda x Ricardo Lima Costa)
--   126  archived (status 3), appended to 123
--   127  party without CPF/CNPJ (Joana d'Arc Menezes, an identity card
--        only); number stored without leading zeros; principal of 128
--   128  distributed by dependency on 127, split from it (status 2)
--   201  Ministério Público x Carlos Eduardo Nunes (in custody); inquiry,
--        slip 12345678901234567 paid online, object, weapon, value
--   202  under secrecy, registry office 2: Ministério Público x João
--        Batista Ferreira, José Aparecido as victim, lawyer Beatriz Souza
--        Campos
--   203  under secrecy, competence 6 (childhood and youth), registry
--        office 2; a party with only a second representative
--   204  registry office 2, lying in sector 1 (distribution)
--   205  registry office 2, registered in an exceptional period

-- ---------------------------------------------------------------- reference rows

insert into tblMunicipio (intMunicipioId, strMunicipio, intUFId, intTipoComarcaId, intMunicipioPrincipalId) values
    (2103, 'Serra Alta', 10, 1, null)
on conflict do nothing;

update tblVara set intUnidadeOrigemId = 4101 where intVaraId = 1 and intMunicipioComarcaId = 2101;
update tblVara set intUnidadeOrigemId = 4102 where intVaraId = 2 and intMunicipioComarcaId = 2101;

insert into tblCompetencia (intCompetenciaId, strCompetencia) values
    (6, 'Infância e Juventude')
on conflict do nothing;
insert into tblCompetenciaVara (intCompetenciaId, intVaraId, intMunicipioComarcaId) values
    (6, 2, 2101)
on conflict do nothing;

insert into tblProcessoStatus (intProcessoStatusId, strProcessoStatus) values
    (1, 'Tramitando'),
    (2, 'Suspenso'),
    (3, 'Arquivado'),
    (4, 'Baixado'),
    (5, 'Distribuição Cancelada')
on conflict do nothing;

insert into tblProcessoFase (intProcessoFaseId, strProcessoFase) values
    (1, 'Conhecimento'),
    (2, 'Execução'),
    (3, 'Recursal')
on conflict do nothing;

insert into tblTipoDistribuicao (intTipoDistribuicaoId, strTipoDistribuicao) values
    (1, 'Sorteio'),
    (2, 'Dependência'),
    (3, 'Redistribuição')
on conflict do nothing;

insert into tblNatureza (intNaturezaId, strNatureza, bolArea) values
    (1, 'Cível', 'C'),
    (2, 'Criminal', 'P')
on conflict do nothing;
insert into tblProcedimento (intProcedimentoId, strProcedimento) values
    (1, 'Ordinário'),
    (2, 'Sumário')
on conflict do nothing;
insert into tblTipoAcao (intTipoAcaoId, strTipoAcao, strDescricao) values
    (1, 'Indenização', 'Ação de indenização por danos materiais e morais'),
    (2, 'Ação Penal', 'Ação penal pública incondicionada')
on conflict do nothing;

insert into tblJuiz (intJuizId, strJuiz) values
    (1, 'Otávio Brandão Leal'),
    (2, 'Cecília Amaral Duarte')
on conflict do nothing;

insert into tblOficialJustica (intOficialJusticaId, strOficialJustica, intMatricula, bolParticipaCentralMandados) values
    (1, 'Rogério Pimentel Vasconcelos', 3051, 'N')
on conflict do nothing;

insert into tblTipoParte (intTipoParteId, strTipoParte) values
    (1, 'Pessoa Física'),
    (2, 'Pessoa Jurídica'),
    (3, 'Órgão Público')
on conflict do nothing;

insert into tblTipoParticipacao (intTipoParticipacaoId, strTipoParticipacao, bolAtivoPassivo) values
    (1, 'Autor', 'A'),
    (2, 'Réu', 'P'),
    (3, 'Vítima', 'A'),
    (4, 'Interessado', 'P')
on conflict do nothing;

insert into tblTipoAdvogado (intTipoAdvogadoId, strTipoAdvogado) values
    (1, 'Advogado'),
    (2, 'Procurador'),
    (3, 'Defensor'),
    (4, 'Promotor')
on conflict do nothing;

insert into tblTipoEvento (intTipoEventoId, strTipoEvento, bolPresoSolto, chrGuiaVEP, bolAtivo) values
    (6, 'Prisão em Flagrante', 'P', 'N', 'S')
on conflict do nothing;

insert into tblLei (intLeiId, strNumeroLei, strQualificacaoLei, intAno) values
    (1, '2.848', 'Código Penal', 1940)
on conflict do nothing;
insert into tblArtigo (intArtigoId, intLeiId, strNumeroArtigo, strNumeroParagrafo) values
    (1, 1, '157', '§ 2º')
on conflict do nothing;

insert into tblAssuntoCNJ (intAssuntoCNJId, strAssuntoCNJ, strAssuntoCNJDescricao, intAssuntoCNJPaiId, bolFolha) values
    (10431, 'Indenização por Dano Moral', 'DIREITO CIVIL | RESPONSABILIDADE CIVIL | INDENIZAÇÃO POR DANO MORAL', null, 'S'),
    (10433, 'Indenização por Dano Material', null, null, 'S'),
    (3419, 'Roubo Majorado', 'DIREITO PENAL | CRIMES CONTRA O PATRIMÔNIO | ROUBO MAJORADO', null, 'S')
on conflict do nothing;

insert into tblTipoMovimentacao (intTipoMovimentacaoId, strTipoMovimentacao, bolGeraCustas) values
    (1, 'Autuação', 'N'),
    (2, 'Conclusos ao Juiz', 'N')
on conflict do nothing;

-- Visible outside the case's sector, except the internal note 9003.
insert into tblTipoMovimentoCNJ (intTipoMovimentoCNJId, strTipoMovimentoCNJ, bolUltimoNivel, bolGeraCustas,
                                 bolVisibilidadeExterna) values
    (9001, 'Expedição de Documento', 'S', 'S', 'S'),
    (9002, 'Despacho de Mero Expediente', 'S', 'N', 'S'),
    (9003, 'Anotação Interna da Secretaria', 'S', 'N', 'N')
on conflict do nothing;

insert into tblRecebimento (intRecebimentoId, strRecebimento) values
    (1, 'Banco'),
    (2, 'Internet')
on conflict do nothing;
insert into tblFaseCustas (intFaseCustasId, strFaseCustas) values
    (1, 'Iniciais'),
    (2, 'Intermediárias')
on conflict do nothing;
insert into tblCustasReceitaStatus (intCustasReceitaStatusId, strCustasReceitaStatus) values
    (1, 'Pago'),
    (2, 'Pendente')
on conflict do nothing;

insert into tblTipoObjeto (intTipoObjetoId, strTipoObjeto) values (1, 'Aparelho Celular') on conflict do nothing;
insert into tblTipoArma (intTipoArmaId, strTipoArma) values (1, 'Revólver') on conflict do nothing;
insert into tblDistritoPolicial (intDistritoPolicialId, intMunicipioComarcaId, strDistritoPolicial) values
    (1, 2101, '1º Distrito Policial de Vila Quiraz')
on conflict do nothing;
insert into tblTipoPeticao (intTipoPeticaoId, strTipoPeticao, bolTemPrazo, bolGeraCustas) values
    (1, 'Juntada de Documentos', 'N', 'N')
on conflict do nothing;

-- ---------------------------------------------------------------- cases

insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intNSequencial, intNDV, intNAno, intNUnidadeOrigemId,
                         strNumeroUnico, dtaAbertura, intSetorId, bolSegredoJustica, intCompetenciaId, intClasseCNJId,
                         intNaturezaId, intProcedimentoId, intTipoAcaoId, intProcessoFaseId, intProcessoPrincipalId,
                         intMunicipioId, strObservacao, strObjetoAcao, intQuantidadeDocumentos, intVolumes, monAcao,
                         bolAssistenciaJudiciaria, bolParteIsentaCustas, bolReuPreso, bolPlantao, dtaPlantao,
                         bolComarcaOrigem, bolExcepcional)
select c.id, 2101, c.seq, n.dv, c.ano, c.origem,
       case when c.semZeros then c.seq::text else lpad(c.seq::text, 7, '0') end
           || '-' || lpad(n.dv::text, 2, '0') || '.' || c.ano || '.8.26.' || lpad(c.origem::text, 4, '0'),
       c.abertura::timestamp, c.setor, c.segredo, c.competencia, c.classe, c.natureza, 1, c.natureza, 1, c.principal,
       2101, c.observacao, c.objeto, c.documentos, 1, c.valor, c.assistencia, c.isenta, c.preso, c.plantao,
       c.dtaPlantao::timestamp, c.origemOutra, c.excepcional
  from (values
    (123, 123, 2024, 4101, false, '2024-02-01 09:15', 2, 'N', 1, 7, 1, 0, 'Pedido de indenização' || chr(13) || chr(10) || 'por acidente de trânsito.',
     'Indenização por acidente', 12, 15000.50, 'N', 'N', 'N', 'N', null, 'N', 'N'),
    (124, 124, 2024, 4101, false, '2024-03-05 14:00', 2, 'N', 1, 7, 1, 0, null, 'Cobrança', 4, 8200.00, 'N', 'S', 'N',
     'N', null, 'S', 'N'),
    (125, 125, 2024, 4101, false, '2024-03-18 10:30', 2, 'S', 1, 7, 1, 0, null, 'Alimentos', 3, 3000.00, 'S', 'N', 'N',
     'S', '2024-03-17 22:40', 'N', 'N'),
    (126, 37, 2019, 4101, false, '2019-06-10 11:00', 2, 'N', 1, 7, 1, 0, null, 'Revisão contratual', 20, 52000.00, 'N',
     'N', 'N', 'N', null, 'N', 'N'),
    (127, 8, 2023, 4101, true, '2023-08-21 16:45', 2, 'N', 1, 7, 1, 0, null, 'Obrigação de fazer', 6, null, 'N', 'N',
     'N', 'N', null, 'N', 'N'),
    (128, 9, 2023, 4101, false, '2023-09-02 08:30', 2, 'N', 1, 7, 1, 127, null, 'Obrigação de fazer', 2, 1000.00, 'N',
     'N', 'N', 'N', null, 'N', 'N'),
    (201, 201, 2024, 4102, false, '2024-01-22 13:20', 3, 'N', 2, 283, 2, 0, null, 'Roubo majorado', 30, null, 'N', 'N',
     'S', 'N', null, 'N', 'N'),
    (202, 202, 2024, 4102, false, '2024-02-14 15:05', 3, 'S', 2, 283, 2, 0, null, 'Estupro', 18, null, 'N', 'N', 'N',
     'N', null, 'N', 'N'),
    (203, 203, 2024, 4102, false, '2024-04-02 09:00', 3, 'S', 6, 283, 2, 0, null, 'Ato infracional', 9, null, 'N', 'N',
     'N', 'N', null, 'N', 'N'),
    (204, 204, 2024, 4102, false, '2024-04-20 10:10', 1, 'N', 2, 283, 2, 0, null, 'Furto', 5, null, 'N', 'N', 'N',
     'N', null, 'N', 'N'),
    (205, 5, 2024, 4102, false, '2024-05-04 19:30', 3, 'N', 2, 283, 2, 0, null, 'Lesão corporal', 4, null, 'N', 'N', 'N',
     'N', null, 'N', 'S'))
    as c(id, seq, ano, origem, semZeros, abertura, setor, segredo, competencia, classe, natureza, principal,
         observacao, objeto, documentos, valor, assistencia, isenta, preso, plantao, dtaPlantao, origemOutra,
         excepcional)
 cross join lateral (
    select fnCalculaMOD97((lpad(c.seq::text, 7, '0') || c.ano || '826')::numeric, c.origem) as dv) n
on conflict do nothing;

-- Each case's distributions; the reference row names the newest.
insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId, dtaDistribuicao,
                             intTipoDistribuicaoId, intVaraId, intCartorioId, intOficialJusticaId, intJuizId,
                             intProcessoReferenciaId, strMotivo, bolDistribuicaoOuRedistribuicao) values
    (1123, 2101, 123, '2024-02-01 09:20', 1, 1, 1, 1, 1, null, null, 'D'),
    (1124, 2101, 124, '2024-03-05 14:05', 1, 2, 2, null, 2, null, null, 'D'),
    (2124, 2101, 124, '2024-03-20 10:00', 3, 1, 1, 1, 1, null, 'Incompetência do juízo criminal', 'R'),
    (1125, 2101, 125, '2024-03-18 10:35', 1, 1, 1, null, 1, null, null, 'D'),
    (1126, 2101, 126, '2019-06-10 11:05', 1, 1, 1, null, 1, null, null, 'D'),
    (1127, 2101, 127, '2023-08-21 16:50', 1, 1, 1, null, 1, null, null, 'D'),
    (1128, 2101, 128, '2023-09-02 08:35', 2, 1, 1, null, 1, 127, 'Conexão com o processo 127', 'D'),
    (1201, 2101, 201, '2024-01-22 13:25', 1, 2, 2, 1, 2, null, null, 'D'),
    (1202, 2101, 202, '2024-02-14 15:10', 1, 2, 2, null, 2, null, null, 'D'),
    (1203, 2101, 203, '2024-04-02 09:05', 1, 2, 2, null, 2, null, null, 'D'),
    (1204, 2101, 204, '2024-04-20 10:15', 1, 2, 2, null, 2, null, null, 'D'),
    (1205, 2101, 205, '2024-05-04 19:35', 1, 2, 2, null, 2, null, null, 'D')
on conflict do nothing;

insert into tblProcessoStatusHistorico (intProcessoStatusHistoricoId, intMunicipioComarcaId, intProcessoId,
                                        intProcessoStatusId, dtaProcessoStatusHistorico) values
    (123, 2101, 123, 1, '2024-02-01 09:20'),
    (124, 2101, 124, 1, '2024-03-05 14:05'),
    (125, 2101, 125, 1, '2024-03-18 10:35'),
    (126, 2101, 126, 3, '2021-11-30 17:00'),
    (127, 2101, 127, 1, '2023-08-21 16:50'),
    (128, 2101, 128, 2, '2023-10-10 12:00'),
    (201, 2101, 201, 1, '2024-01-22 13:25'),
    (202, 2101, 202, 1, '2024-02-14 15:10'),
    (203, 2101, 203, 1, '2024-04-02 09:05'),
    (204, 2101, 204, 1, '2024-04-20 10:15'),
    (205, 2101, 205, 1, '2024-05-04 19:35')
on conflict do nothing;

insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, intDistribuicaoId, intProcessoStatusHistoricoId)
select p.intProcessoId, 2101, d.intDistribuicaoId, p.intProcessoId
  from tblProcesso p
  join lateral (select x.intDistribuicaoId from tblDistribuicao x
                 where x.intProcessoId = p.intProcessoId and x.intMunicipioComarcaId = 2101
                 order by x.dtaDistribuicao desc limit 1) d on true
 where p.intMunicipioComarcaId = 2101 and p.intProcessoId in (123, 124, 125, 126, 127, 128, 201, 202, 203, 204, 205)
on conflict do nothing;

insert into tblProcessoOrigem (intProcessoId, intMunicipioComarcaId, intNumeroProcesso, intMunicipioComarcaOrigemId,
                               intMunicipioTermoId)
select 124, 2101, '0004567-12.2023.8.26.0310', 2103, 2103
 where not exists (select from tblProcessoOrigem where intProcessoId = 124 and intMunicipioComarcaId = 2101);

-- ---------------------------------------------------------------- parties

insert into tblParte (intParteId, strParte, intTipoParteId, strEndereco, strComplemento, strBairro, strCEP,
                      intMunicipioId, intMunicipioComarcaId) values
    (1, 'JOSÉ APARECIDO DA SILVA', 1, 'RUA DO COMÉRCIO, 120', 'APTO 3', 'CENTRO', '63900-000', 2101, 2101),
    (2, 'MARIA DAS GRAÇAS PEREIRA', 1, 'AVENIDA BEIRA RIO, 88', null, 'VARJOTA', '63900-010', 2101, 2101),
    (3, 'COMERCIAL QUIRAZ LTDA', 2, 'RUA DO MERCADO, 1', 'GALPÃO 2', 'CENTRO', '63900-020', 2101, 2101),
    (4, 'FERNANDA LIMA COSTA', 1, 'RUA DAS PALMEIRAS, 300', null, 'ALTO ALEGRE', '63900-030', 2101, 2101),
    (5, 'RICARDO LIMA COSTA', 1, 'RUA SETE DE SETEMBRO, 17', 'FUNDOS', 'CENTRO', '63900-040', 2101, 2101),
    (6, 'SEBASTIÃO ROCHA FILHO', 1, 'SÍTIO BOA VISTA', null, 'ZONA RURAL', null, 2102, 2101),
    (7, 'BANCO SERRAVELENSE S.A.', 2, 'PRAÇA DA MATRIZ, 10', null, 'CENTRO', '63900-050', 2101, 2101),
    (8, 'JOANA D''ARC MENEZES', 1, 'TRAVESSA SÃO JOSÉ, 9', null, 'PIRAJÁ', null, 2101, 2101),
    (9, 'MUNICÍPIO DE VILA QUIRAZ', 3, 'PRAÇA DA MATRIZ, 1', null, 'CENTRO', '63900-000', 2101, 2101),
    (10, 'MINISTÉRIO PÚBLICO DO ESTADO DE SERRAVELA', 3, 'RUA DA JUSTIÇA, 50', null, 'CENTRO', null, 2101, 2101),
    (11, 'CARLOS EDUARDO NUNES', 1, 'RUA DO FIO, 230', null, 'VILA NOVA', null, 2101, 2101),
    (12, 'JOÃO BATISTA FERREIRA', 1, 'RUA DAS ACÁCIAS, 45', 'CASA B', 'JARDIM SERRANO', '63900-070', 2101, 2101),
    (13, 'ANA CLARA MOURA', 1, 'RUA DAS FLORES, 12', null, 'JARDIM SERRANO', null, 2101, 2101),
    (14, 'CONSELHO TUTELAR DE VILA QUIRAZ', 3, 'RUA DA JUSTIÇA, 60', null, 'CENTRO', null, 2101, 2101),
    (15, 'PEDRO HENRIQUE ALVES', 1, 'RUA DO SOL, 400', null, 'VARJOTA', null, 2101, 2101)
on conflict do nothing;

insert into tblParteFisica (intParteId, strPai, strMae, dtaNascimento, bolSexo, intMunicipioComarcaId)
select v.parte, v.pai, v.mae, v.nascimento::timestamp, v.sexo, 2101
  from (values
    (1, 'JOSÉ DA SILVA', 'ANA MARIA DA SILVA', '1975-04-12', 'M'),
    (2, 'ANTÔNIO PEREIRA', 'JOANA PEREIRA', '1980-09-30', 'F'),
    (4, 'PAULO COSTA', 'HELENA LIMA COSTA', '1988-01-05', 'F'),
    (5, 'PAULO COSTA', 'HELENA LIMA COSTA', '1985-11-23', 'M'),
    (6, 'SEBASTIÃO ROCHA', 'LUZIA ROCHA', '1950-07-19', 'M'),
    (8, null, 'FRANCISCA MENEZES', '1962-12-08', 'F'),
    (11, 'RAIMUNDO NUNES', 'TEREZA NUNES', '1999-03-14', 'M'),
    (12, 'MANOEL FERREIRA', 'ROSA MARIA FERREIRA', '1990-01-15', 'M'),
    (13, null, 'CLÁUDIA MOURA', '2010-06-21', 'F'),
    (15, 'JORGE ALVES', 'MARTA ALVES', '2001-10-02', 'M')) as v(parte, pai, mae, nascimento, sexo)
 where not exists (select from tblParteFisica f where f.intParteId = v.parte);

insert into tblParteJuridica (intParteId, strNomeFantasia, intMunicipioComarcaId)
select v.parte, v.fantasia, 2101
  from (values (3, 'MERCADÃO QUIRAZ'), (7, 'BANSERRA'), (9, 'PREFEITURA DE VILA QUIRAZ'),
               (10, 'MPSV'), (14, 'CONSELHO TUTELAR')) as v(parte, fantasia)
 where not exists (select from tblParteJuridica j where j.intParteId = v.parte);

insert into tblParteFisicaAlcunha (strParteFisicaAlcunha, intParteFisicaId)
select 'CADU', f.intParteFisicaId
  from tblParteFisica f
 where f.intParteId = 11
   and not exists (select from tblParteFisicaAlcunha a where a.intParteFisicaId = f.intParteFisicaId);

-- CPF and CNPJ numbers without punctuation; party 8 has an identity card only.
insert into tblParteDocumento (intParteId, intTipoDocumentoId, strDocumento)
select v.parte, v.tipo, v.numero
  from (values
    (1, 1, '52998224725'), (2, 1, '11144477735'), (3, 2, '11222333000181'), (4, 1, '39053344705'),
    (5, 1, '21738495060'), (6, 1, '63410572295'), (7, 2, '60470195000165'), (8, 3, '123456789'),
    (9, 2, '07534682000161'), (10, 2, '03418572000183'), (11, 1, '48036155940'), (12, 1, '98765432100'),
    (13, 1, '30512664854'), (14, 2, '09987654000125'), (15, 1, '74185296355'), (1, 3, '2001009988')
    ) as v(parte, tipo, numero)
 where not exists (select from tblParteDocumento d where d.intParteId = v.parte and d.intTipoDocumentoId = v.tipo);

insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId, intParteId, bolParteExcluida,
                              intTipoParticipacaoId, bolParteAutora, strJustificativaExclusao, bolPreso,
                              bolSegredoJustica, bolTemRepresentante, intParteId_Representante1,
                              intParteId_Representante2) values
    (1, 2101, 123, 1, 'N', 1, 'S', null, 'N', 'N', 'N', null, null),
    (2, 2101, 123, 2, 'N', 2, 'N', null, 'N', 'N', 'N', null, null),
    (24, 2101, 123, 6, 'S', 2, 'N', 'Ilegitimidade passiva reconhecida', 'N', 'N', 'N', null, null),
    (3, 2101, 124, 3, 'N', 1, 'S', null, 'N', 'N', 'N', null, null),
    (4, 2101, 124, 1, 'N', 2, 'N', null, 'N', 'N', 'N', null, null),
    (5, 2101, 125, 4, 'N', 1, 'S', null, 'N', 'S', 'N', null, null),
    (6, 2101, 125, 5, 'N', 2, 'N', null, 'N', 'S', 'N', null, null),
    (7, 2101, 126, 6, 'N', 1, 'S', null, 'N', 'N', 'N', null, null),
    (8, 2101, 126, 7, 'N', 2, 'N', null, 'N', 'N', 'N', null, null),
    (9, 2101, 127, 8, 'N', 1, 'S', null, 'N', 'N', 'N', null, null),
    (10, 2101, 127, 9, 'N', 2, 'N', null, 'N', 'N', 'N', null, null),
    (11, 2101, 128, 8, 'N', 1, 'S', null, 'N', 'N', 'N', null, null),
    (12, 2101, 128, 9, 'N', 2, 'N', null, 'N', 'N', 'N', null, null),
    (13, 2101, 201, 10, 'N', 1, 'S', null, 'N', 'N', 'N', null, null),
    (14, 2101, 201, 11, 'N', 2, 'N', null, 'S', 'N', 'N', null, null),
    (15, 2101, 202, 10, 'N', 1, 'S', null, 'N', 'S', 'N', null, null),
    (16, 2101, 202, 12, 'N', 2, 'N', null, 'N', 'S', 'N', null, null),
    (17, 2101, 202, 1, 'N', 3, 'S', null, 'N', 'S', 'N', null, null),
    (18, 2101, 203, 14, 'N', 1, 'S', null, 'N', 'S', 'N', null, null),
    (19, 2101, 203, 13, 'N', 4, 'N', null, 'N', 'S', 'S', null, 2),
    (20, 2101, 204, 10, 'N', 1, 'S', null, 'N', 'N', 'N', null, null),
    (21, 2101, 204, 15, 'N', 2, 'N', null, 'N', 'N', 'N', null, null),
    (22, 2101, 205, 10, 'N', 1, 'S', null, 'N', 'N', 'N', null, null),
    (23, 2101, 205, 15, 'N', 2, 'N', null, 'N', 'N', 'N', null, null)
on conflict do nothing;

insert into tblProcessoParteHistorico (intProcessoParteId, dtaEvento, intTipoEventoId, strComplemento)
select 14, '2024-01-20 23:10', 6, 'Preso em flagrante na Rua do Fio'
 where not exists (select from tblProcessoParteHistorico where intProcessoParteId = 14);

insert into tblProcessoParteArtigo (intProcessoParteId, intArtigoId)
select 14, 1
 where not exists (select from tblProcessoParteArtigo where intProcessoParteId = 14);

-- ---------------------------------------------------------------- lawyers

insert into tblAdvogado (intAdvogadoId, strAdvogado, strOAB, intUFOABId, strEndereco, strComplemento, strBairro,
                         bolAdvogado, bolDefensor, bolProcurador, bolPromotor, strCPF, intMunicipioComarcaId) values
    (1, 'ANTÔNIO CARLOS MENDES', '12345', 10, 'RUA DO FÓRUM, 15', 'SALA 4', 'CENTRO', 'S', 'N', 'N', 'N',
     '25814736909', 2101),
    (2, 'LUCIANA PRADO REIS', '23456', 10, 'AVENIDA CENTRAL, 700', null, 'CENTRO', 'S', 'N', 'N', 'N', null, 2101),
    (3, 'BEATRIZ SOUZA CAMPOS', '34567', 10, 'RUA DOS ADVOGADOS, 33', 'SALA 12', 'CENTRO', 'S', 'N', 'N', 'N',
     null, 2101),
    (4, 'PAULO HENRIQUE TAVARES', null, null, 'RUA DA JUSTIÇA, 55', null, 'CENTRO', 'N', 'S', 'N', 'N', null, 2101),
    (5, 'MARCELO VIEIRA LOPES', null, null, 'RUA DA JUSTIÇA, 50', null, 'CENTRO', 'N', 'N', 'N', 'S', null, 2101)
on conflict do nothing;

insert into tblProcessoParteAdvogado (intProcessoParteId, intAdvogadoId, intTipoAdvogadoId)
select v.parte, v.advogado, v.tipo
  from (values (1, 1, 1), (2, 2, 1), (3, 1, 1), (5, 2, 1), (13, 5, 4), (14, 4, 3), (15, 5, 4), (16, 3, 1),
               (20, 5, 4), (22, 5, 4)) as v(parte, advogado, tipo)
 where not exists (select from tblProcessoParteAdvogado a
                    where a.intProcessoParteId = v.parte and a.intAdvogadoId = v.advogado);

-- ---------------------------------------------------------------- slips and costs

insert into tblBoleto (intNumeroBoleto, intMunicipioComarcaId, intBoletoStatusId, bolInternet, dtaEmissao, dtaPagamento,
                       monValor)
select v.numero, 2101, 2, v.internet, v.emissao::timestamp, v.pagamento::timestamp, v.valor
  from (values (12345678901, 'N', '2024-01-30', '2024-01-31', 250.00),
               (12345678901234567, 'S', '2024-01-22', '2024-01-22', 120.00)) as v(numero, internet, emissao, pagamento, valor)
 where not exists (select from tblBoleto b where b.intNumeroBoleto = v.numero and b.intMunicipioComarcaId = 2101);

update tblProcesso p
   set intBoletoId = b.intBoletoId
  from tblBoleto b
 where b.intMunicipioComarcaId = 2101 and p.intMunicipioComarcaId = 2101
   and ((p.intProcessoId = 123 and b.intNumeroBoleto = 12345678901)
     or (p.intProcessoId = 201 and b.intNumeroBoleto = 12345678901234567));

-- The slip of case 123 has its cost row; that of case 201 was paid online only.
insert into tblCustas (intCustasId, intMunicipioComarcaId, intProcessoId, dtaCustas, strPagante, intBoletoId,
                       intRecebimentoId, intFaseCustasId, intCustasReceitaStatusId, monTotalCustas)
select 1, 2101, 123, '2024-01-31 10:00', 'JOSÉ APARECIDO DA SILVA', b.intBoletoId, 1, 1, 1, 250.00
  from tblBoleto b
 where b.intNumeroBoleto = 12345678901 and b.intMunicipioComarcaId = 2101
on conflict do nothing;

-- ---------------------------------------------------------------- what lies where, and what happened

insert into tblProcessoLocalizacao (intProcessoId, intMunicipioComarcaId, bolTipo, intItemId, strLocalizacao,
                                    strObservacao, strPredio, strSala, strEstante, strPrateleira, strCaixa,
                                    intUsuarioId, dtaProcessoLocalizacao)
select v.processo, 2101, 'P', 0, v.localizacao, v.situacao, 'Fórum', v.sala, v.estante, v.prateleira, v.caixa, 3,
       v.quando::timestamp
  from (values
    (123, 'ARQUIVO GERAL DO CARTÓRIO', 'Aguardando conclusão', 'Arquivo', 'E2', 'P4', 'C10', '2024-02-02 10:00'),
    (123, 'MESA DO ESCRIVÃO', 'Em análise para despacho', 'Cartório', 'E1', 'P1', null, '2024-03-01 15:30'),
    (201, 'SECRETARIA - ESTANTE DE RÉUS PRESOS', 'Prioridade: réu preso', 'Secretaria', 'E7', 'P2', null,
     '2024-01-23 09:00')) as v(processo, localizacao, situacao, sala, estante, prateleira, caixa, quando)
 where not exists (select from tblProcessoLocalizacao l
                    where l.intProcessoId = v.processo and l.intMunicipioComarcaId = 2101
                      and l.dtaProcessoLocalizacao = v.quando::timestamp);

insert into tblMovimentacao (intMovimentacaoId, intMunicipioComarcaId, intProcessoId, dtaMovimentacao,
                             intTipoMovimentacaoId, strMovimentacao) values
    (1, 2101, 123, '2024-02-01 09:30', 1, 'Autos registrados e autuados.')
on conflict do nothing;

insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId, dtaMovimento, intTipoMovimentoCNJId,
                          strMovimento, bolCancelado, bolIsentaCustas, intSetorOrigemId, intSetorDestinoId) values
    (1, 2101, 123, '2024-02-11 11:00', 9001, 'Expedida carta de citação.', 'N', 'N', 2, 2),
    (2, 2101, 123, '2024-02-20 16:00', 9003, 'Conferir procuração do réu.', 'N', 'N', 2, 2),
    (3, 2101, 123, '2024-03-01 09:00', 9002, 'Intimem-se as partes.', 'N', 'S', 2, 2),
    (4, 2101, 123, '2024-03-02 09:00', 9002, 'Lançado por engano.', 'S', 'N', 2, 2),
    (5, 2101, 201, '2024-01-25 14:00', 9002, 'Recebida a denúncia.', 'N', 'N', 3, 3)
on conflict do nothing;

insert into tblPeticaoIntermediaria (intPeticaoIntermediariaId, intMunicipioComarcaId, intProcessoId, intTipoPeticaoId,
                                     dtaPeticaIntermediaria, strPeticaoIntermediaria, strObservacao,
                                     intQuantidadeDocumentos) values
    (1, 2101, 123, 1, '2024-02-25 10:20', 'Juntada de comprovante de residência', 'Protocolada pelo autor.', 2)
on conflict do nothing;

insert into tblCartaPrecatoria (intProcessoId, intMunicipioComarcaId, intMunicipioId, strNumero, dtaExpedicao,
                                strDeprecante, dtaPrazoCumprimento)
select 124, 2101, 2103, '0457/2024', '2024-03-06', 'JUÍZO DA 3ª VARA CÍVEL DE SERRA ALTA', '2024-05-06'
 where not exists (select from tblCartaPrecatoria where intProcessoId = 124 and intMunicipioComarcaId = 2101);

insert into tblInquerito (intInqueritoId, intProcessoId, intMunicipioComarcaId, strNumero, dtaInquerito,
                          intDistritoPolicialId, dtaFato, strOrigem) values
    (1, 201, 2101, 'IP 112/2024', '2024-01-21', 1, '2024-01-20', 'Auto de prisão em flagrante')
on conflict do nothing;

insert into tblConexao (intMunicipioComarcaId, intProcessoPrincipalId, intProcessoConectadoId, dtaConexao)
select 2101, 123, 124, '2024-03-21'
 where not exists (select from tblConexao where intProcessoPrincipalId = 123 and intProcessoConectadoId = 124);

insert into tblProcessoApenso (intMunicipioComarcaId, intProcessoPrincipalId, intProcessoApensadoId, intVolumes)
select 2101, 123, 126, 2
 where not exists (select from tblProcessoApenso where intProcessoPrincipalId = 123 and intProcessoApensadoId = 126);

insert into tblProcessoDocumento (intProcessoId, intMunicipioComarcaId, strTitulo, dtaProcessoDocumento, bolPublicado,
                                  txtDocumento)
select 123, 2101, 'Despacho inicial', '2024-03-01 09:05', 'S',
       '<p><b>Vistos.</b></p><p>Cite-se o réu para contestar no prazo legal.</p>'
 where not exists (select from tblProcessoDocumento where intProcessoId = 123 and intMunicipioComarcaId = 2101);

insert into tblProcessoAssunto (intProcessoId, intMunicipioComarcaId, intAssuntoId, intOrdem)
select v.processo, 2101, v.assunto, v.ordem
  from (values (123, 10431, 1), (123, 10433, 2), (201, 3419, 1)) as v(processo, assunto, ordem)
 where not exists (select from tblProcessoAssunto a
                    where a.intProcessoId = v.processo and a.intAssuntoId = v.assunto);

insert into tblProcessoObjeto (intMunicipioComarcaId, intProcessoId, strNumeroInquerito, intTipoObjetoId, strObjeto,
                               strModelo, strMarca, strNumeroRegistro, strNumeroSerie, intSetorId)
select 2101, 201, 'IP 112/2024', 1, 'Celular apreendido com o acusado', 'Moto G', 'Motorola', null, 'SN-4481', 3
 where not exists (select from tblProcessoObjeto where intProcessoId = 201);

insert into tblProcessoArma (intMunicipioComarcaId, intProcessoId, strNumeroInquerito, intTipoArmaId, strArma,
                             strModelo, strMarca, strNumeroRegistro, strNumeroSerie, intSetorId)
select 2101, 201, 'IP 112/2024', 1, 'Revólver calibre 38', '38 SPL', 'Taurus', 'REG-7781', 'ABC123', 3
 where not exists (select from tblProcessoArma where intProcessoId = 201);

insert into tblProcessoValor (intMunicipioComarcaId, intProcessoId, strValor, strNumeroInquerito, intSetorId)
select 2101, 201, 'R$ 500,00 em espécie', 'IP 112/2024', null
 where not exists (select from tblProcessoValor where intProcessoId = 201);

insert into tblProcessoCda (IntMunicipioComarcaId, IntProcessoId, StrCda, DtaEmissao, DtaCadastro, MonDivida,
                            BolCancelado, StrObservacao)
select 2101, 124, '2024000123', '2024-01-15', '2024-03-06', 4350.75, 'N', 'Dívida de ISS'
 where not exists (select from tblProcessoCda where IntProcessoId = 124);
