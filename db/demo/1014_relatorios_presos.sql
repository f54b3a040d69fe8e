-- The prisoner reports' cases: arrests months old, a release, a fugitive, a
-- sentenced prisoner with a VEP guide, a case with three prisoners and one
-- sent up to the appeal court (sector 305) after its last receipt; and a
-- seized weapon in the 1st office, whose other items sit in the criminal
-- secretariat's case 201.

insert into tblSetor (intSetorId, strSetor) values
    (305, 'Tribunal de Justiça')
on conflict do nothing;

insert into tblTipoEvento (intTipoEventoId, strTipoEvento, bolPresoSolto, chrGuiaVEP, bolAtivo) values
    (40, 'Evasão / Fuga', 'F', 'N', 'S')
on conflict do nothing;

-- 2301: three prisoners and a released party; 2302: one prisoner, sent to
-- the appeal court; 2303 (1st office): a fugitive and a sentenced prisoner.
insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intNSequencial, intNDV, intNAno, intNUnidadeOrigemId,
                         strNumeroUnico, dtaAbertura, intSetorId, bolSegredoJustica, intCompetenciaId, intClasseCNJId,
                         intNaturezaId, intProcedimentoId, intTipoAcaoId, intProcessoFaseId, intProcessoPrincipalId,
                         intMunicipioId, strObjetoAcao, intQuantidadeDocumentos, intVolumes, monAcao,
                         bolAssistenciaJudiciaria, bolParteIsentaCustas, bolReuPreso, bolPlantao, bolComarcaOrigem,
                         bolExcepcional)
select c.id, 2101, c.id, n.dv, 2023, c.origem,
       lpad(c.id::text, 7, '0') || '-' || lpad(n.dv::text, 2, '0') || '.2023.8.26.' || c.origem,
       c.abertura::timestamp, c.setor, 'N', 2, 283, 1, 1, 2, 1, 0, 2101, c.objeto, 3, 1,
       null, 'N', 'N', 'S', 'N', 'N', 'N'
  from (values
    (2301, 4102, '2023-08-01 09:00', 3, 'Roubo em concurso de pessoas'),
    (2302, 4102, '2023-08-05 10:00', 3, 'Tráfico de drogas'),
    (2303, 4101, '2023-08-10 11:00', 2, 'Furto qualificado'))
    as c(id, origem, abertura, setor, objeto)
 cross join lateral (
    select fnCalculaMOD97((lpad(c.id::text, 7, '0') || '2023' || '826')::numeric, c.origem) as dv) n
on conflict do nothing;

insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId, dtaDistribuicao,
                             intTipoDistribuicaoId, intVaraId, intCartorioId, intJuizId,
                             bolDistribuicaoOuRedistribuicao) values
    (2301, 2101, 2301, '2023-08-01 09:05', 1, 2, 2, 2, 'D'),
    (2302, 2101, 2302, '2023-08-05 10:05', 1, 2, 2, 2, 'D'),
    (2303, 2101, 2303, '2023-08-10 11:05', 1, 1, 1, 1, 'D')
on conflict do nothing;

insert into tblProcessoStatusHistorico (intProcessoStatusHistoricoId, intMunicipioComarcaId, intProcessoId,
                                        intProcessoStatusId, dtaProcessoStatusHistorico) values
    (2301, 2101, 2301, 1, '2023-08-01 09:05'),
    (2302, 2101, 2302, 1, '2023-08-05 10:05'),
    (2303, 2101, 2303, 2, '2023-08-10 11:05')
on conflict do nothing;

-- 2302 was received back on 02/09 and sent to the appeal court on 10/09.
insert into tblMovimento (intMovimentoId, intMunicipioComarcaId, intProcessoId, dtaMovimento, intTipoMovimentoCNJId,
                          strMovimento, bolCancelado, intSetorOrigemId, intSetorDestinoId) values
    (2301, 2101, 2302, '2023-09-02 10:00', 9002, 'Recebidos os autos.', 'N', 3, 3),
    (2302, 2101, 2302, '2023-09-10 15:00', 9002, 'Remetidos os autos ao Tribunal de Justiça.', 'N', 3, 305)
on conflict do nothing;

insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, intDistribuicaoId, intProcessoStatusHistoricoId,
                                   intMovimentoId, intMovimentoRemessaId, intMovimentoRecebimentoId)
values (2301, 2101, 2301, 2301, null, null, null),
       (2302, 2101, 2302, 2302, 2302, 2302, 2301),
       (2303, 2101, 2303, 2303, null, null, null)
on conflict do nothing;

insert into tblParte (intParteId, strParte, intTipoParteId, strEndereco, strBairro, intMunicipioId,
                      intMunicipioComarcaId)
select v.id, v.nome, 1, 'RUA DA CADEIA, ' || (v.id - 2300), 'CENTRO', 2101, 2101
  from (values
    (2301, 'ALDO PRESO PRIMEIRO'),
    (2302, 'BRUNO PRESO SEGUNDO'),
    (2303, 'CAIO PRESO TERCEIRO'),
    (2304, 'DARIO SOLTO QUARTO'),
    (2305, 'EDSON REMETIDO QUINTO'),
    (2306, 'FÁBIO FORAGIDO SEXTO'),
    (2307, 'GILSON SENTENCIADO SÉTIMO')) as v(id, nome)
on conflict do nothing;

insert into tblParteFisica (intParteId, strMae, bolSexo, intMunicipioComarcaId)
select v.parte, v.mae, 'M', 2101
  from (values (2301, 'MARIA PRIMEIRA'), (2302, 'MARIA SEGUNDA'), (2303, 'MARIA TERCEIRA'),
               (2304, 'MARIA QUARTA'), (2305, 'MARIA QUINTA'), (2306, 'MARIA SEXTA'),
               (2307, 'MARIA SÉTIMA')) as v(parte, mae)
 where not exists (select from tblParteFisica f where f.intParteId = v.parte);

insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId, intParteId, bolParteExcluida,
                              intTipoParticipacaoId, bolParteAutora, bolPreso, bolSegredoJustica, bolTemRepresentante)
values
    (2301, 2101, 2301, 2301, 'N', 2, 'N', 'S', 'N', 'N'),
    (2302, 2101, 2301, 2302, 'N', 2, 'N', 'S', 'N', 'N'),
    (2303, 2101, 2301, 2303, 'N', 2, 'N', 'S', 'N', 'N'),
    (2304, 2101, 2301, 2304, 'N', 2, 'N', 'N', 'N', 'N'),
    (2305, 2101, 2302, 2305, 'N', 2, 'N', 'S', 'N', 'N'),
    (2306, 2101, 2303, 2306, 'N', 2, 'N', 'N', 'N', 'N'),
    (2307, 2101, 2303, 2307, 'N', 2, 'N', 'S', 'N', 'N')
on conflict do nothing;

-- 2304 was arrested and released; 2306 was arrested and fled; 2307 was
-- sentenced and taken in to serve the sentence (VEP guide 7701).
insert into tblProcessoParteHistorico (intProcessoParteId, dtaEvento, intTipoEventoId, intGuiaVEP, strComplemento)
select v.parte, v.data::timestamp, v.evento, v.guia, v.complemento
  from (values
    (2301, '2023-08-01 06:00', 6, null::integer, 'Preso em flagrante'),
    (2302, '2023-08-01 06:00', 6, null, 'Preso em flagrante'),
    (2303, '2023-08-03 08:00', 2, null, 'Prisão preventiva decretada'),
    (2304, '2023-08-01 06:00', 6, null, 'Preso em flagrante'),
    (2304, '2023-08-20 17:00', 4, null, 'Alvará de soltura cumprido'),
    (2305, '2023-08-04 22:00', 6, null, 'Preso em flagrante'),
    (2306, '2023-08-09 07:00', 2, null, 'Prisão preventiva decretada'),
    (2306, '2023-09-15 03:00', 40, null, 'Evadiu-se do presídio'),
    (2307, '2023-08-09 07:00', 6, null, 'Preso em flagrante'),
    (2307, '2023-11-20 14:00', 8, 7701, 'Guia de recolhimento expedida'))
    as v(parte, data, evento, guia, complemento)
 where not exists (select from tblProcessoParteHistorico h where h.intProcessoParteId = v.parte);

insert into tblProcessoArma (intMunicipioComarcaId, intProcessoId, strNumeroInquerito, intTipoArmaId, strArma,
                             strModelo, strMarca, strNumeroRegistro, strNumeroSerie, intSetorId)
select 2101, 2303, 'IP 230/2023', 1, 'Pistola calibre .380', 'PT 58', 'Taurus', null, 'KLM998', 2
 where not exists (select from tblProcessoArma where intProcessoId = 2303);

select fnAjustarSequenciasChaves();
