-- The flow reports' cases, all of the Cartório do 1º Ofício (1ª Vara Cível,
-- sector 2), dated back from the day the district is loaded so that the
-- reports of the current month show them:
--   2901  sent to the judge's office 10 days ago, received there 9 days ago
--   2902  sent to the judge's office 3 days ago, not yet received
--   2903  in carga with a lawyer for 45 days
--   2904  in vista with the prosecution 20 days ago, returned 10 days ago
--   2905  remitted to the police station 15 days ago
--   2906  remitted to the appeal court 25 days ago
--   2907  in carga with the public defender for 5 days, a long note
--   2908  written off after its remittance to the police station

insert into tblSetor (intSetorId, strSetor) values
    (320, 'Delegacia Regional de Polícia Civil')
on conflict do nothing;
insert into tblMunicipioSetor (intMunicipioId, intSetorId) values
    (2101, 320)
on conflict do nothing;

-- The natures each type of court judges, for the movements report's list.
insert into tblNaturezaTipoVara (intNaturezaId, intTipoVaraId)
select n.intNaturezaId, v.intTipoVaraId
  from (values (1), (2)) as n(intNaturezaId)
 cross join (select distinct intTipoVaraId from tblVara where intTipoVaraId is not null) v
 where exists (select from tblNatureza where intNaturezaId = n.intNaturezaId)
   and exists (select from tblTipoVara where intTipoVaraId = v.intTipoVaraId)
on conflict do nothing;

insert into tblProcesso (intProcessoId, intMunicipioComarcaId, intNSequencial, intNDV, intNAno, intNUnidadeOrigemId,
                         strNumeroUnico, dtaAbertura, intSetorId, bolSegredoJustica, intCompetenciaId, intClasseCNJId,
                         intNaturezaId, intProcedimentoId, intTipoAcaoId, intProcessoFaseId, intProcessoPrincipalId,
                         intMunicipioId, strObjetoAcao, intQuantidadeDocumentos, intVolumes, monAcao,
                         bolAssistenciaJudiciaria, bolParteIsentaCustas, bolReuPreso, bolPlantao, bolComarcaOrigem,
                         bolExcepcional)
select c.id, 2101, c.id, n.dv, 2024, 4101,
       lpad(c.id::text, 7, '0') || '-' || lpad(n.dv::text, 2, '0') || '.2024.8.26.4101',
       (current_date - 90)::timestamp + time '09:00', 2, 'N', null, null, 1, 1, 1, 1, 0, 2101, c.objeto, 1, 1,
       null, 'N', 'N', 'N', 'N', 'N', 'N'
  from (values
    (2901, 'Cobrança de aluguéis'),
    (2902, 'Despejo por falta de pagamento'),
    (2903, 'Indenização por acidente de trânsito'),
    (2904, 'Revisão de contrato bancário'),
    (2905, 'Notícia de crime conexa'),
    (2906, 'Apelação em ação de cobrança'),
    (2907, 'Usucapião extraordinária'),
    (2908, 'Busca e apreensão')) as c(id, objeto)
 cross join lateral (select fnCalculaMOD97((lpad(c.id::text, 7, '0') || '2024' || '826')::numeric, 4101) as dv) n
on conflict do nothing;

insert into tblDistribuicao (intDistribuicaoId, intMunicipioComarcaId, intProcessoId, dtaDistribuicao,
                             intTipoDistribuicaoId, intVaraId, intCartorioId, intJuizId,
                             bolDistribuicaoOuRedistribuicao)
select id, 2101, id, (current_date - 90)::timestamp + time '09:05', 1, 1, 1, 1, 'D'
  from generate_series(2901, 2908) id
on conflict do nothing;

insert into tblProcessoStatusHistorico (intProcessoStatusHistoricoId, intMunicipioComarcaId, intProcessoId,
                                        intProcessoStatusId, dtaProcessoStatusHistorico)
select id, 2101, id, 1, (current_date - 90)::timestamp + time '09:05'
  from generate_series(2901, 2908) id
on conflict do nothing;

insert into tblProcessoReferencia (intProcessoId, intMunicipioComarcaId, intDistribuicaoId,
                                   intProcessoStatusHistoricoId)
select id, 2101, id, id from generate_series(2901, 2908) id
on conflict do nothing;

insert into tblParte (intParteId, strParte)
select v.id, v.nome
  from (values
    (2901, 'ANTÔNIO LOCADOR FLUXO'), (2902, 'BEATRIZ LOCATÁRIA FLUXO'),
    (2903, 'CARLOS VÍTIMA TRÂNSITO'), (2904, 'DÉBORA MOTORISTA RÉ'),
    (2905, 'ESTELA CORRENTISTA'), (2906, 'BANCO QUIRAZ S.A.'))
    as v(id, nome)
on conflict do nothing;

insert into tblProcessoParte (intProcessoParteId, intMunicipioComarcaId, intProcessoId, intParteId, bolParteAutora)
select 2900 + row_number() over (order by p.id, v.parte), 2101, p.id, v.parte, v.autora
  from generate_series(2901, 2908) p(id)
 cross join lateral (values
    (case when p.id % 3 = 0 then 2905 when p.id % 2 = 0 then 2903 else 2901 end, 'S'),
    (case when p.id % 3 = 0 then 2906 when p.id % 2 = 0 then 2904 else 2902 end, 'N')) as v(parte, autora)
on conflict do nothing;

-- The movements, in the order they happened (their ids grow with time), by
-- the escrivão (user 3) of sector 2 and the judge's office (sector 4).
do $$
declare
    v_dia date := current_date;
    v_id integer;
begin
    if exists (select from tblMovimento where intProcessoId between 2901 and 2908 and intMunicipioComarcaId = 2101) then
        return;
    end if;
    perform fnGravarMovimento(2101, 2906, 123, 'Remetidos os autos ao Tribunal de Justiça para julgamento da apelação.',
                              3, 2, 315, p_dtaMovimento => (v_dia - 25) + time '14:00');
    perform fnGravarMovimento(2101, 2904, 493,
                              'Vista ao Ministério Público para parecer.', 3, null, null,
                              p_dtaMovimento => (v_dia - 20) + time '10:00',
                              p_detalhes => '{"intDestinatarioId": 3}');
    perform fnGravarMovimento(2101, 2903, 493,
                              'Carga ao advogado do autor, Dr. Paulo Mendes.', 3, null, null,
                              p_dtaMovimento => (v_dia - 45) + time '11:00',
                              p_detalhes => '{"intDestinatarioId": 1}');
    perform fnGravarMovimento(2101, 2908, 123, 'Remetidos os autos à Delegacia para diligências.', 3, 2, 320,
                              p_dtaMovimento => (v_dia - 18) + time '09:00');
    perform fnGravarMovimento(2101, 2905, 123, 'Remetidos os autos à Delegacia para conclusão do inquérito.', 3, 2,
                              320, p_dtaMovimento => (v_dia - 15) + time '16:30');
    v_id := fnGravarMovimento(2101, 2901, 123, 'Remessa ao Gabinete do Juiz.', 3, 2, 4,
                              p_dtaMovimento => (v_dia - 10) + time '08:30');
    insert into tblProtocoloProcesso (intProcessoId, intMunicipioComarcaId, intSetorOrigemId, intSetorDestinoId,
                                      intUsuarioId, dtaEnvio)
    values (2901, 2101, 2, 4, 3, (v_dia - 10) + time '08:30');
    perform fnGravarMovimento(2101, 2904, 132, 'Recebimento dos autos do Ministério Público.', 3, null, null,
                              p_dtaMovimento => (v_dia - 10) + time '15:00');
    perform fnGravarMovimento(2101, 2901, 132, 'Recebimento no Gabinete do Juiz.', 4, 2, 4,
                              p_dtaMovimento => (v_dia - 9) + time '10:00');
    perform fnGravarMovimento(2101, 2907, 493,
                              'Carga à Defensoria Pública; "urgente"; prazo de 5 dias;' || chr(13) || chr(10)
                              || '=devolver com a contestação. Ação possessória em curso.', 3, null, null,
                              p_dtaMovimento => (v_dia - 5) + time '13:15',
                              p_detalhes => '{"intDestinatarioId": 2}');
    v_id := fnGravarMovimento(2101, 2902, 123, 'Remessa ao Gabinete do Juiz.', 3, 2, 4,
                              p_dtaMovimento => (v_dia - 3) + time '08:30');
    insert into tblProtocoloProcesso (intProcessoId, intMunicipioComarcaId, intSetorOrigemId, intSetorDestinoId,
                                      intUsuarioId, dtaEnvio)
    values (2902, 2101, 2, 4, 3, (v_dia - 3) + time '08:30');
    -- 2908 is written off: the remittance reports never list it.
    perform fnGravarStatusProcesso(2101, 2908, 7, 3);
end
$$;

-- Complete cases, as a distribution leaves them: a class and a subject like
-- the demonstration's civil cases, and their parties' CPF or CNPJ.
update tblProcesso p
   set intCompetenciaId = m.intCompetenciaId, intClasseCNJId = m.intClasseCNJId
  from tblProcesso m
 where m.intProcessoId = 204 and m.intMunicipioComarcaId = 2101
   and p.intMunicipioComarcaId = 2101 and p.intProcessoId between 2901 and 2908;
insert into tblProcessoAssunto (intProcessoId, intMunicipioComarcaId, intAssuntoId)
select id, 2101, a.intAssuntoId
  from generate_series(2901, 2908) id
 cross join (select min(intAssuntoCNJId) as intAssuntoId from tblAssuntoCNJ) a
 where a.intAssuntoId is not null
   and not exists (select from tblProcessoAssunto pa
                    where pa.intProcessoId = id and pa.intMunicipioComarcaId = 2101);
insert into tblParteDocumento (intParteId, intTipoDocumentoId, strDocumento)
select v.parte, v.tipo, v.numero
  from (values (2901, 1, '29012901243'), (2902, 1, '29022902250'), (2903, 1, '29032903268'), (2904, 1, '29042904275'), (2905, 1, '29052905282'), (2906, 2, '29062906000112')) as v(parte, tipo, numero)
 where not exists (select from tblParteDocumento d where d.intParteId = v.parte)
on conflict do nothing;
