-- The bailiff's overdue writs, which his logon counts and whose list he can
-- print: the writs of a district given to him at any time (the assignment
-- active or not) whose latest step is 2 (with the bailiff) or 102 (sent to
-- the central) and was recorded more whole days ago, by the server's date,
-- than the writ's deadline. A writ counts once however many times it was
-- given to him.
--
-- The logon counts the function's rows and the report lists them, so the
-- two always agree. It runs with the caller's rights: the rows are those the
-- session may read, under the secrecy policies of the tables; and, a plain
-- SQL function, it is planned inside the statement that calls it, with its
-- arguments, as a view would be.

-- Read from the bailiff, not from every writ's assignment: the logon of a
-- bailiff never scans the district's writs.
create index if not exists tblMandadoOficialJustica_oficial
    on tblMandadoOficialJustica (intOficialJusticaId, intMunicipioComarcaId, intMandadoId);

create or replace function fnMandadosAtrasadosOficial(p_intMunicipioComarcaId integer,
                                                      p_intOficialJusticaId integer)
    returns table (intMandadoId integer, intProcessoId integer, strNumeroUnico varchar,
                   intPrazo integer, strObservacao text, intMandadoHistoricoSituacaoId integer,
                   strMandadoHistoricoSituacao varchar, intOficialJusticaId integer,
                   strOficialJustica varchar, dtaMandadoHistorico timestamp, intAtraso integer)
    language sql stable
    as $$
    select m.intMandadoId, p.intProcessoId, p.strNumeroUnico, m.intPrazo, m.strObservacao,
           ult.intMandadoHistoricoSituacaoId, s.strMandadoHistoricoSituacao,
           o.intOficialJusticaId, o.strOficialJustica, ult.dtaMandadoHistorico,
           getdate()::date - ult.dtaMandadoHistorico::date
      from (select distinct mo.intMandadoId, mo.intMunicipioComarcaId
              from tblMandadoOficialJustica mo
             where mo.intOficialJusticaId = p_intOficialJusticaId
               and mo.intMunicipioComarcaId = p_intMunicipioComarcaId) a
      join tblMandado m
        on m.intMandadoId = a.intMandadoId and m.intMunicipioComarcaId = a.intMunicipioComarcaId
      join tblOficialJustica o on o.intOficialJusticaId = p_intOficialJusticaId
      join lateral (select h.intMandadoHistoricoSituacaoId, h.dtaMandadoHistorico
                      from tblMandadoHistorico h
                     where h.intMandadoId = m.intMandadoId
                       and h.intMunicipioComarcaId = m.intMunicipioComarcaId
                     order by h.intMandadoHistoricoId desc
                     limit 1) ult on true
      join tblMandadoHistoricoSituacao s
        on s.intMandadoHistoricoSituacaoId = ult.intMandadoHistoricoSituacaoId
      join tblProcesso p
        on p.intProcessoId = m.intProcessoId and p.intMunicipioComarcaId = m.intMunicipioComarcaId
     -- The writ row keeps its latest step's situation: writs elsewhere on
     -- their road are left before their history is read.
     where m.intMandadoHistoricoSituacaoId in (2, 102)
       and ult.intMandadoHistoricoSituacaoId in (2, 102)
       and getdate()::date - ult.dtaMandadoHistorico::date > m.intPrazo
    $$;

-- ---------------------------------------------------------------- rights

-- The notice is the bailiff's menu's; the tables it reads that role holds.
revoke execute on function fnMandadosAtrasadosOficial(integer, integer) from public;
grant execute on function fnMandadosAtrasadosOficial(integer, integer) to "rolOficialJustica";
