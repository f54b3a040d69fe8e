-- Hearings and judgments of the demonstration district: the situations with
-- their deadlines, the kinds, the conciliators, the hearing movement type
-- with both placeholders, judgment types (one branch under 456, which asks
-- no divorce data) and the two divorce classes.

insert into tblAudienciaSituacao (intAudienciaSituacaoId, strAudienciaSituacao) values
    (100, 'Designada'), (101, 'Redesignada'), (102, 'Cancelada'), (103, 'Antecipada'), (104, 'Realizada'),
    (105, 'Não Realizada'), (106, 'Adiada'), (107, 'Pendente de Atualização'), (108, 'Suspensa'),
    (109, 'Aguardando Pauta'), (110, 'Redesignada a Pedido'), (111, 'Retirada de Pauta'),
    (112, 'Em Andamento'), (113, 'Convertida em Diligência'), (114, 'Aguardando Realização'),
    (115, 'Encerrada sem Realização')
on conflict do nothing;
-- Open hearings must be updated within 5 days of the designated date.
update tblAudienciaSituacao set intPrazoAtualizacao = 5, intAudienciaSituacaoAposPrazoId = 107
 where intAudienciaSituacaoId in (100, 101, 103);
update tblAudienciaSituacao set bolRelizada = 'S' where intAudienciaSituacaoId = 104;

insert into tblTipoAudiencia (intTipoAudienciaId, strTipoAudiencia, bolRecursal) values
    (100, 'Instrução e Julgamento', 'N'),
    (101, 'Conciliação', 'N'),
    (102, 'Una', 'N'),
    (103, 'Justificação', 'N'),
    (104, 'Custódia', 'N'),
    (150, 'Sessão de Julgamento da Turma', 'S'),
    (151, 'Sustentação Oral', 'S')
on conflict do nothing;

insert into tblConciliador (intConciliadorId, intMunicipioComarcaId, strConciliador, strEndereco, strBairro) values
    (1, 2101, 'MARTA LÚCIA ARAGÃO', 'RUA DO FÓRUM, 10', 'CENTRO'),
    (2, 2101, 'OTÁVIO REGIS BRANDÃO', 'AVENIDA DA JUSTIÇA, 220', 'VARJOTA')
on conflict do nothing;
select setval(pg_get_serial_sequence('tblConciliador', 'intconciliadorid'),
              greatest((select max(intConciliadorId) from tblConciliador), 1));

insert into tblTipoMovimentoCNJ (intTipoMovimentoCNJId, strTipoMovimentoCNJ, strTipoMovimentoCNJDescricao,
                                 strMovimentoCNJDescricao, intTipoMovimentoCNJPaiId, bolUltimoNivel,
                                 intTipoMovimentoCNJGrupoId, bolSolicitaParte) values
    (970, 'Audiência', 'Serventuário | Escrivão/Diretor de Secretaria/Secretário Jurídico | Audiência',
     'Audiência de "tipo de audiência" "situação".', 48, 'S', null, 'N'),
    (456, 'Sem Resolução de Mérito', 'Magistrado | Julgamento | Sem Resolução de Mérito',
     'Sem Resolução de Mérito', 1, 'N', 3, 'N'),
    (457, 'Desistência', 'Magistrado | Julgamento | Sem Resolução de Mérito | Desistência',
     'Extinto o processo por desistência', 456, 'S', 3, 'N'),
    (458, 'Abandono de Causa', 'Magistrado | Julgamento | Sem Resolução de Mérito | Abandono de Causa',
     'Extinto o processo por abandono da causa', 456, 'S', 3, 'N'),
    (220, 'Improcedência', 'Magistrado | Julgamento | Com Resolução do Mérito | Improcedência',
     'Julgado improcedente o pedido', 1, 'S', 3, 'N'),
    (221, 'Condenação', 'Magistrado | Julgamento | Com Resolução do Mérito | Condenação',
     'Condenação de "parte"', 1, 'S', 3, 'S')
on conflict do nothing;
update tblTipoMovimentoCNJ set intTipoMovimentoCNJGrupoId = 3, intTipoMovimentoCNJPaiId = 1
 where intTipoMovimentoCNJId = 219 and intTipoMovimentoCNJGrupoId is null;

insert into tblReferencia (intReferenciaId, strReferencia, intTabelaId) values
    (33, 'Tipo de movimento das audiências', 970)
on conflict do nothing;

insert into tblTipoAtoSentenca (intTipoAtoSentencaId, strTipoAtoSentenca) values
    (1, 'Sentença'), (2, 'Decisão Interlocutória')
on conflict do nothing;

insert into tblClasseCNJ (intClasseCNJId, strClasseCNJ, strClasseCNJDescricao, intClasseCNJPaiId, intClassificacaoId,
                          bolDesabilitado, bolExigeCustas) values
    (98, 'Divórcio Consensual',
     'PROCESSO CÍVEL E DO TRABALHO | PROCESSO DE CONHECIMENTO | PROCEDIMENTOS ESPECIAIS | DIVÓRCIO CONSENSUAL', 26, 1,
     'N', 'S')
on conflict do nothing;
