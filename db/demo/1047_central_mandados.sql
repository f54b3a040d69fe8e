-- A court that sends its writs through the central of writs: the 3ª Vara
-- Cível with its Cartório do 3º Ofício (sector 30), two of its cases (8602
-- under secrecy), the login escrivaocm (password lumora, as every demo user,
-- profile perfil_cartorio) of its clerk, and a second clerk of the central,
-- the login centralcm (profile perfil_central_mandados). Its writs stand in
-- each situation of the central's road, 101 to 115, with their steps and
-- bailiffs, carried in bundles of each kind and state:
--   9201 kind 1, its sending cancelled: open again, without kind nor owner
--        (9121 back at 101)
--   9202 kind 1, sent (9122 at 102)
--   9203 kind 1, received by the central (the rest, but 9132)
--   9204 kind 4, open at the central (9130 at 110)
--   9205 kind 2, sent to bailiff 12 (9124 at 104)
--   9206 kind 2, received by bailiff 1, the login oficial (9125 to 9135)
--   9207 kind 2, its sending to bailiff 13 cancelled (9136, marked 104
--        without a step, as an open bailiff's bundle leaves it)
--   9208 kind 3, sent back by bailiff 1 (9126 at 106)
--   9209 kind 3, received by the central (9127, 9128, 9129, 9130, 9134, 9135)
--   9210 kind 4, sent to the office (9128 at 108)
--   9211 kind 4, received by the office (9135 at 115)
-- The writ 9125, at 105 with bailiff 1, is of the secret case: bailiff 1
-- and the central's clerk who received it (central) read its recipient; the
-- other clerk of the central (centralcm) reads it masked.

-- ---------------------------------------------------------------- the court

insert into tblSetor (intSetorId, strSetor) values (30, 'Cartório do 3º Ofício - 3ª Vara Cível')
on conflict do nothing;
insert into tblMunicipioSetor (intMunicipioId, intSetorId) values (2101, 30) on conflict do nothing;

insert into tblCartorio (intCartorioId, intMunicipioComarcaId, strCartorio, bolSecretaria) values
    (30, 2101, 'Cartório do 3º Ofício', 0)
on conflict do nothing;

insert into tblVara (intVaraId, intMunicipioComarcaId, strVara, intTipoVaraId, intTipoComarcaId,
                     bolUsaCentralMandados, intUnidadeOrigemId) values
    (30, 2101, '3ª Vara Cível', 1, 1, 'S', 4130)
on conflict do nothing;

insert into tblVaraCartorio (intVaraCartorioId, intMunicipioComarcaId, intVaraId, intCartorioId) values
    (30, 2101, 30, 30)
on conflict do nothing;

insert into tblSetorVaraDistribuicao (intSetorId, intMunicipioComarcaId, intVaraId, bolDistribuicaoExterna) values
    (30, 2101, 30, 'N')
on conflict do nothing;

-- ---------------------------------------------------------------- its cases

insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intNSequencial, intNDV, intNAno, intNUnidadeOrigemId,
                         strNumeroUnico, dtaAbertura, intSetorId, bolSegredoJustica, intCompetenciaId, intClasseCNJId,
                         intNaturezaId, intProcedimentoId, intTipoAcaoId, intProcessoFaseId, intProcessoPrincipalId,
                         intMunicipioId, strObjetoAcao, intQuantidadeDocumentos, intVolumes, monAcao,
                         bolAssistenciaJudiciaria, bolParteIsentaCustas, bolReuPreso, bolPlantao,
                         bolComarcaOrigem, bolExcepcional)
select c.id, 2101, c.seq, n.dv, 2025, 4130,
       lpad(c.seq::text, 7, '0') || '-' || lpad(n.dv::text, 2, '0') || '.2025.8.26.4130',
       c.abertura::timestamp, 30, c.segredo, 1, 7, 1, 1, 1, 1, 0,
       2101, c.objeto, 3, 1, c.valor, 'N', 'N', 'N', 'N', 'N', 'N'
  from (values
    (8601, 601, '2025-06-03 09:00', 'N', 'Despejo por falta de pagamento', 9000.00),
    (8602, 602, '2025-06-04 10:00', 'S', 'Guarda de menor', 1000.00))
    as c(id, seq, abertura, segredo, objeto, valor)
 cross join lateral (
    select fnCalculaMOD97((lpad(c.seq::text, 7, '0') || '2025826')::numeric, 4130) as dv) n
on conflict do nothing;

insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId, dtaDistribuicao,
                             intTipoDistribuicaoId, intVaraId, intCartorioId, intOficialJusticaId, intJuizId,
                             intProcessoReferenciaId, strMotivo, bolDistribuicaoOuRedistribuicao) values
    (8601, 2101, 8601, '2025-06-03 09:05', 1, 30, 30, null, 1, null, null, 'D'),
    (8602, 2101, 8602, '2025-06-04 10:05', 1, 30, 30, null, 1, null, null, 'D')
on conflict do nothing;

insert into tblProcessoStatusHistorico (intProcessoStatusHistoricoId, intMunicipioComarcaId, intProcessoId,
                                        intProcessoStatusId, dtaProcessoStatusHistorico) values
    (8601, 2101, 8601, 1, '2025-06-03 09:05'),
    (8602, 2101, 8602, 1, '2025-06-04 10:05')
on conflict do nothing;

insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, intDistribuicaoId, intProcessoStatusHistoricoId)
values (8601, 2101, 8601, 8601), (8602, 2101, 8602, 8602)
on conflict do nothing;

insert into tblParte (intParteId, strParte, intTipoParteId, strEndereco, strComplemento, strBairro, strCEP,
                      intMunicipioId, intMunicipioComarcaId) values
    (9601, 'IMOBILIÁRIA SERRANA LTDA', 2, 'RUA DO COMÉRCIO, 400', 'SALA 2', 'Centro Histórico', '63900-000', 2101, 2101),
    (9602, 'RAIMUNDO FALCÃO BEZERRA', 1, 'RUA DA MATRIZ, 15', null, 'Praça da Matriz', '63900-001', 2101, 2101),
    (9603, 'LUCIANA PRADO MOTA', 1, 'RUA DAS MANGUEIRAS, 77', 'CASA 2', 'Alto do Cruzeiro', '63900-080', 2101, 2101),
    (9604, 'ROBERTO MOTA SALES', 1, 'AVENIDA DO RIO, 310', null, 'Beira Rio', '63900-090', 2101, 2101)
on conflict do nothing;

insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId, intParteId, bolParteExcluida,
                              intTipoParticipacaoId, bolParteAutora, strJustificativaExclusao, bolPreso,
                              bolSegredoJustica, bolTemRepresentante, intParteId_Representante1,
                              intParteId_Representante2) values
    (9601, 2101, 8601, 9601, 'N', 1, 'S', null, 'N', 'N', 'N', null, null),
    (9602, 2101, 8601, 9602, 'N', 2, 'N', null, 'N', 'N', 'N', null, null),
    (9603, 2101, 8602, 9603, 'N', 1, 'S', null, 'N', 'S', 'N', null, null),
    (9604, 2101, 8602, 9604, 'N', 2, 'N', null, 'N', 'S', 'N', null, null)
on conflict do nothing;

-- ---------------------------------------------------------------- the logins

do $$
declare
    v_login text;
begin
    foreach v_login in array array['escrivaocm', 'centralcm']
    loop
        if not exists (select from pg_roles where rolname = v_login) then
            execute format('create role %I login noinherit password %L', v_login, 'lumora');
        else
            execute format('alter role %I login noinherit password %L', v_login, 'lumora');
        end if;
    end loop;
end
$$;

insert into tblUsuario (intUsuarioId, strUsuario, strNome, strMatricula, strSenha, bolAtivo) values
    (230, 'ESCRIVAOCM', 'Gilberto Andrade Moura', '1330', crypt('lumora', gen_salt('bf', 8)), 'S'),
    (231, 'CENTRALCM', 'Sônia Brandão Teles', '2061', crypt('lumora', gen_salt('bf', 8)), 'S')
on conflict do nothing;

-- The trigger of tblUsuarioPerfil grants each user the roles of these rows.
insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId, intPerfilId, intSetorId, intCartorioId, bolAtivo) values
    (230, 2101, 4, 30, 30, 'S'),
    (231, 2101, 16, 206, null, 'S')
on conflict do nothing;

insert into tblUsuarioConfig (intUsuarioId, intConfigId) values (230, 1), (231, 1) on conflict do nothing;

-- ---------------------------------------------------------------- the writs

insert into tblMandado (intMandadoId, intMunicipioComarcaId, intProcessoId, intDocumentoModeloId, intPrazo,
                        bolMandadoUrgente, intZonaGeograficaId, dtaCriacao, intSetorId, bolFinalizado,
                        bolDistribuirParaCentral)
select v.id, 2101, v.processo, 8, 10, 'N', v.zona, timestamp '2025-06-10 09:00' + (v.id - 9121) * interval '1 hour',
       v.setor, v.finalizado, 'S'
  from (values
    (9121, 8601, 1, 30, 'N'), (9122, 8601, 1, 30, 'N'), (9123, 8601, 1, 30, 'N'), (9124, 8601, 2, 30, 'N'),
    (9125, 8602, 2, 30, 'N'), (9126, 8601, 1, 30, 'N'), (9127, 8601, 1, 30, 'N'), (9128, 8601, 1, 30, 'N'),
    (9129, 8601, 1, 30, 'N'), (9130, 8601, 1, 30, 'N'), (9131, 8601, 1, 30, 'N'), (9132, 8601, 1, 30, 'S'),
    (9133, 8601, 1, 30, 'N'), (9134, 8601, 1, 30, 'N'), (9135, 8601, 1, 30, 'S'), (9136, 8601, 1, 30, 'N')
  ) as v(id, processo, zona, setor, finalizado)
on conflict do nothing;
select setval('seqMandado', greatest((select max(intMandadoId) from tblMandado), 1));

-- Each writ's road, one step an hour from its issue; the steps that call for
-- a reason carry it.
insert into tblMandadoHistorico (intMandadoId, intMunicipioComarcaId, dtaMandadoHistorico,
                                 intMandadoHistoricoSituacaoId, strMandadoHistorico)
select e.mandado, 2101, timestamp '2025-06-10 09:00' + (e.mandado - 9121) * interval '1 hour'
                        + (p.ordem - 1) * interval '1 day',
       p.situacao,
       case p.situacao
           when 110 then 'Endereço inexistente'
           when 111 then 'Endereço de outra zona'
           when 112 then 'Expedido em duplicidade'
           when 113 then 'Oficial afastado'
       end
  from (values
    (9121, array[101]),
    (9122, array[101, 102]),
    (9123, array[101, 102, 103]),
    (9124, array[101, 102, 103, 104]),
    (9125, array[101, 102, 103, 104, 105]),
    (9126, array[101, 102, 103, 104, 105, 106]),
    (9127, array[101, 102, 103, 104, 105, 106, 107]),
    (9128, array[101, 102, 103, 104, 105, 106, 107, 108]),
    (9129, array[101, 102, 103, 104, 105, 106, 107, 109]),
    (9130, array[101, 102, 103, 104, 105, 106, 107, 110]),
    (9131, array[101, 102, 103, 104, 105, 111]),
    (9132, array[101, 112]),
    (9133, array[101, 102, 103, 104, 105, 113]),
    (9134, array[101, 102, 103, 104, 105, 106, 107, 114]),
    (9135, array[101, 102, 103, 104, 105, 106, 107, 108, 115]),
    (9136, array[101, 102, 103])
  ) as e(mandado, passos)
 cross join lateral unnest(e.passos) with ordinality as p(situacao, ordem)
 where not exists (select from tblMandadoHistorico h
                    where h.intMandadoId = e.mandado and h.intMunicipioComarcaId = 2101)
 order by e.mandado, p.ordem;

-- The bailiff each writ was chosen for (9133 redistributed from bailiff 12
-- to bailiff 1); the cancelled one lost its bailiff.
insert into tblMandadoOficialJustica (intMandadoId, intMunicipioComarcaId, intOficialJusticaId, dtaDistribuicao,
                                      intTipoDistribuicaoId, bolAtivo)
select v.mandado, 2101, v.oficial, timestamp '2025-06-10 09:00' + (v.mandado - 9121) * interval '1 hour',
       1, v.ativo
  from (values
    (9121, 11, 'S'), (9122, 11, 'S'), (9123, 11, 'S'), (9124, 12, 'S'), (9125, 1, 'S'), (9126, 1, 'S'),
    (9127, 1, 'S'), (9128, 1, 'S'), (9129, 1, 'S'), (9130, 1, 'S'), (9131, 1, 'S'), (9132, 11, 'N'),
    (9133, 12, 'N'), (9133, 1, 'S'), (9134, 1, 'S'), (9135, 1, 'S'), (9136, 13, 'S')
  ) as v(mandado, oficial, ativo)
 where not exists (select from tblMandadoOficialJustica o
                    where o.intMandadoId = v.mandado and o.intMunicipioComarcaId = 2101
                      and o.intOficialJusticaId = v.oficial);

-- One recipient each: the defendant, or in the secret case the defendant
-- of that case.
insert into tblMandadoParte (intMandadoId, intMunicipioComarcaId, intProcessoParteId, bolIntimado)
select m.intMandadoId, 2101, case when m.intProcessoId = 8602 then 9604 else 9602 end,
       case when m.intMandadoId in (9129, 9135) then 'S' else 'N' end
  from tblMandado m
 where m.intMunicipioComarcaId = 2101 and m.intMandadoId between 9121 and 9136
   and not exists (select from tblMandadoParte p
                    where p.intMandadoId = m.intMandadoId and p.intMunicipioComarcaId = 2101);

-- The writ in the cancelled bailiff's bundle is marked as such a bundle
-- marks it.
update tblMandado set intMandadoHistoricoSituacaoId = 104
 where intMandadoId = 9136 and intMunicipioComarcaId = 2101;

-- ---------------------------------------------------------------- the bundles

insert into tblTransferenciaLote (intTransferenciaLoteId, intMunicipioComarcaId, intTipoLote, intTipoEnvioMandadoId,
                                  intSetorOrigemId, intSetorDestinoId, intOficialJusticaId, dtaEnvio, dtaRecebimento,
                                  intUsuarioOrigemId, intUsuarioDestinoId)
overriding system value values
    (9201, 2101, 1, null, 30, 206, null, null, null, null, null),
    (9202, 2101, 1, 1, 30, 206, null, '2025-06-11 08:00', null, 230, null),
    (9203, 2101, 1, 1, 30, 206, null, '2025-06-10 18:00', '2025-06-11 10:00', 230, 206),
    (9204, 2101, 4, 4, 206, 30, null, null, null, 206, null),
    (9205, 2101, 2, 2, 206, null, 12, '2025-06-12 08:00', null, 206, null),
    (9206, 2101, 2, 2, 206, null, 1, '2025-06-12 09:00', '2025-06-13 08:00', 206, 0),
    (9207, 2101, 2, 2, 206, null, 13, null, null, null, null),
    (9208, 2101, 3, 3, null, 206, 1, '2025-06-15 08:00', null, 0, null),
    (9209, 2101, 3, 3, null, 206, 1, '2025-06-14 17:00', '2025-06-15 09:00', 0, 206),
    (9210, 2101, 4, 4, 206, 30, null, '2025-06-17 08:00', null, 206, null),
    (9211, 2101, 4, 4, 206, 30, null, '2025-06-16 08:00', '2025-06-17 10:00', 206, 230)
on conflict do nothing;
-- The bailiff's end of his bundles is the login oficial.
update tblTransferenciaLote l
   set intUsuarioDestinoId = case when l.intTipoLote = 2 then u.intUsuarioId else l.intUsuarioDestinoId end,
       intUsuarioOrigemId = case when l.intTipoLote = 3 then u.intUsuarioId else l.intUsuarioOrigemId end
  from tblUsuario u
 where u.strUsuario = 'OFICIAL' and l.intTransferenciaLoteId in (9206, 9208, 9209);
select setval(pg_get_serial_sequence('tbltransferencialote', 'inttransferencialoteid'),
              greatest((select max(intTransferenciaLoteId) from tblTransferenciaLote), 1));

-- The receiver of each received writ, as the receiving desk keeps it.
insert into tblTransferenciaDocumento (intTransferenciaLoteId, intTipoLote, intNumeroDocumentoId,
                                       intMunicipioComarcaId, bolRecebido, intUsuarioRecebimentoId)
select v.lote, l.intTipoLote, v.mandado, 2101, case when l.dtaRecebimento is null then 'N' else 'S' end,
       l.intUsuarioDestinoId
  from (values
    (9201, 9121), (9202, 9122),
    (9203, 9123), (9203, 9124), (9203, 9125), (9203, 9126), (9203, 9127), (9203, 9128), (9203, 9129),
    (9203, 9130), (9203, 9131), (9203, 9133), (9203, 9134), (9203, 9135), (9203, 9136),
    (9204, 9130),
    (9205, 9124),
    (9206, 9125), (9206, 9126), (9206, 9127), (9206, 9128), (9206, 9129), (9206, 9130), (9206, 9131),
    (9206, 9133), (9206, 9134), (9206, 9135),
    (9207, 9136),
    (9208, 9126),
    (9209, 9127), (9209, 9128), (9209, 9129), (9209, 9130), (9209, 9134), (9209, 9135),
    (9210, 9128), (9211, 9135)
  ) as v(lote, mandado)
  join tblTransferenciaLote l on l.intTransferenciaLoteId = v.lote
 where not exists (select from tblTransferenciaDocumento d
                    where d.intNumeroDocumentoId = v.mandado and d.intTipoLote = l.intTipoLote);

select fnAjustarSequenciasChaves();
