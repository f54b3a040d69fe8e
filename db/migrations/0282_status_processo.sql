-- The case-status reports: the status the cases of the district had at a
-- date, and the status changes of a period.
--
-- A case's registry office and court are those of its current distribution.
-- Every filter given as 0 (at a past date) or NULL (changes) is "all". The
-- nature and the competence, the action type and the national class are
-- filters on the case's own columns. "Only written-off cases with pending
-- costs" ('S') keeps the cases marked bolBaixadoComCustasPendente 'S'.
-- Order 1: case number; 2: the class or action type's name; 3: distribution
-- date; always within the status and the court.
--
-- Status at a past date (sp_RelatorioStatusProcesso_Epoca): the collection
-- as it stood at the end of the final day: every case distributed up to
-- then, with the status in force then (its latest change up to that moment;
-- "Tramitando" when it had none), and its last movement up to then. The
-- initial day leaves out the cases that had already closed before it: those
-- whose status in force at the start of the initial day was a closing one
-- (4 extinct, 5 distribution cancelled, 7 written off, 8 archived for good)
-- and did not change within the period. With no final day the period is the
-- initial day alone. statusAtual is the case's current status.
--
-- Status changes (sp_RelatorioMudancaStatusProcesso): one row per status
-- change within the period, with the status it set.

-- The shared columns of a case of the two reports.
create or replace function fnCasosDoStatus(p_intMunicipioComarcaId integer,
        p_intCartorioId integer, p_intNaturezaId integer, p_intCompetenciaId integer,
        p_intTipoAcaoId integer, p_intClasseCNJId integer, p_bolBaixadoCustasPendente char(1))
    returns table (
        intProcessoId integer, strNumeroUnico varchar, dtaDistribuicao timestamp,
        strCompetenciaNatureza varchar, strTipoAcao varchar, strVara varchar, strJuiz varchar,
        intStatusHistoricoAtualId integer)
    language plpgsql stable security invoker
    set search_path = public, pg_temp
    as $$
#variable_conflict use_column
begin
    return query
    select p.intProcessoId, lpad(p.strNumeroUnico, 25, '0')::varchar, d.dtaDistribuicao,
           coalesce(upper(c.strCompetencia), n.strNatureza)::varchar,
           coalesce(k.strClasseCNJ, t.strTipoAcao)::varchar, upper(v.strVara)::varchar,
           j.strJuiz::varchar, pr.intProcessoStatusHistoricoId
      from tblProcesso p
      join tblProcessoReferencia pr on pr.intProcessoId = p.intProcessoId
       and pr.intMunicipioComarcaId = p.intMunicipioComarcaId
      join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId
       and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
      join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId
      left join tblJuiz j on j.intJuizId = d.intJuizId
      left join tblCompetencia c on c.intCompetenciaId = p.intCompetenciaId
      left join tblNatureza n on n.intNaturezaId = p.intNaturezaId
      left join tblClasseCNJ k on k.intClasseCNJId = p.intClasseCNJId
      left join tblTipoAcao t on t.intTipoAcaoId = p.intTipoAcaoId
     where p.intMunicipioComarcaId = p_intMunicipioComarcaId
       and (coalesce(p_intCartorioId, 0) = 0 or d.intCartorioId = p_intCartorioId)
       and (coalesce(p_intNaturezaId, 0) = 0 or p.intNaturezaId = p_intNaturezaId)
       and (coalesce(p_intCompetenciaId, 0) = 0 or p.intCompetenciaId = p_intCompetenciaId)
       and (coalesce(p_intTipoAcaoId, 0) = 0 or p.intTipoAcaoId = p_intTipoAcaoId)
       and (coalesce(p_intClasseCNJId, 0) = 0 or p.intClasseCNJId = p_intClasseCNJId)
       and (coalesce(p_bolBaixadoCustasPendente, 'N') <> 'S'
            or p.bolBaixadoComCustasPendente = 'S');
end
$$;

-- The status in force for a case at a moment (none before its first change).
create or replace function fnStatusNaData(p_intProcessoId integer,
        p_intMunicipioComarcaId integer, p_dta timestamp)
    returns integer
    language plpgsql stable security invoker
    set search_path = public, pg_temp
    as $$
begin
    return (select h.intProcessoStatusId from tblProcessoStatusHistorico h
             where h.intProcessoId = p_intProcessoId
               and h.intMunicipioComarcaId = p_intMunicipioComarcaId
               and h.dtaProcessoStatusHistorico < p_dta
             order by h.dtaProcessoStatusHistorico desc, h.intProcessoStatusHistoricoId desc
             limit 1);
end
$$;

create or replace function sp_RelatorioStatusProcesso_Epoca(p_intMunicipioComarcaId integer,
        p_dtaInicial date, p_dtaFinal date, p_intProcessoStatusId integer, p_intCartorioId integer,
        p_intNaturezaId integer, p_intCompetenciaId integer, p_intTipoAcaoId integer,
        p_intClasseCNJId integer, p_bolBaixadoCustasPendente char(1), p_intOrdem integer)
    returns table (
        intProcessoId integer, strNumeroUnico varchar, dtaDistribuicao timestamp,
        strCompetenciaNatureza varchar, strTipoAcao varchar, strVara varchar,
        intProcessoStatusId integer, strProcessoStatus varchar, statusAtual varchar,
        strTipoMovimento varchar, dtaUltMovimento timestamp, strJuiz varchar)
    language plpgsql stable security invoker
    set search_path = public, pg_temp
    as $$
#variable_conflict use_column
declare
    v_inicio timestamp := p_dtaInicial::timestamp;
    v_fim timestamp := (coalesce(p_dtaFinal, p_dtaInicial) + 1)::timestamp;
begin
    return query
    with casos as (
        select x.*, coalesce(fnStatusNaData(x.intProcessoId, p_intMunicipioComarcaId, v_fim), 1)
                        as statusEpoca,
               fnStatusNaData(x.intProcessoId, p_intMunicipioComarcaId, v_inicio) as statusInicio
          from fnCasosDoStatus(p_intMunicipioComarcaId, p_intCartorioId, p_intNaturezaId,
                               p_intCompetenciaId, p_intTipoAcaoId, p_intClasseCNJId,
                               p_bolBaixadoCustasPendente) x
         where x.dtaDistribuicao < v_fim)
    select c.intProcessoId, c.strNumeroUnico, c.dtaDistribuicao, c.strCompetenciaNatureza,
           c.strTipoAcao, c.strVara, c.statusEpoca, s.strProcessoStatus::varchar,
           sa.strProcessoStatus::varchar, um.strTipoMovimento, um.dtaMovimento, c.strJuiz
      from casos c
      join tblProcessoStatus s on s.intProcessoStatusId = c.statusEpoca
      left join tblProcessoStatusHistorico ha
        on ha.intProcessoStatusHistoricoId = c.intStatusHistoricoAtualId
       and ha.intMunicipioComarcaId = p_intMunicipioComarcaId
      left join tblProcessoStatus sa on sa.intProcessoStatusId = coalesce(ha.intProcessoStatusId, 1)
      left join lateral (
          select t.strTipoMovimentoCNJ::varchar as strTipoMovimento, m.dtaMovimento
            from tblMovimento m
            join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId
           where m.intProcessoId = c.intProcessoId
             and m.intMunicipioComarcaId = p_intMunicipioComarcaId
             and coalesce(m.bolCancelado, 'N') <> 'S' and m.dtaMovimento < v_fim
           order by m.dtaMovimento desc, m.intMovimentoId desc
           limit 1) um on true
     where (coalesce(p_intProcessoStatusId, 0) = 0 or c.statusEpoca = p_intProcessoStatusId)
       and not (coalesce(c.statusInicio, 1) in (4, 5, 7, 8)
                and c.statusEpoca = c.statusInicio
                and not exists (select 1 from tblProcessoStatusHistorico h
                                 where h.intProcessoId = c.intProcessoId
                                   and h.intMunicipioComarcaId = p_intMunicipioComarcaId
                                   and h.dtaProcessoStatusHistorico >= v_inicio
                                   and h.dtaProcessoStatusHistorico < v_fim))
     order by s.strProcessoStatus, c.strVara,
              case p_intOrdem when 2 then c.strTipoAcao end,
              case p_intOrdem when 3 then c.dtaDistribuicao end,
              c.intProcessoId;
end
$$;

create or replace function sp_RelatorioMudancaStatusProcesso(p_intMunicipioComarcaId integer,
        p_dtaInicial timestamp, p_dtaFinal timestamp, p_intProcessoStatusId integer,
        p_intCartorioId integer, p_intNaturezaId integer, p_intCompetenciaId integer,
        p_intTipoAcaoId integer, p_intClasseCNJId integer, p_bolBaixadoCustasPendente char(1),
        p_strOrdem varchar)
    returns table (
        intProcessoId integer, strNumeroUnico varchar, dtaDistribuicao timestamp,
        strCompetenciaNatureza varchar, strTipoAcao varchar, strVara varchar,
        intProcessoStatusId integer, strProcessoStatus varchar, dtaProcessoStatusHistorico timestamp,
        strTipoMovimento varchar, dtaUltMovimento timestamp, strJuiz varchar)
    language plpgsql stable security invoker
    set search_path = public, pg_temp
    as $$
#variable_conflict use_column
begin
    return query
    select c.intProcessoId, c.strNumeroUnico, c.dtaDistribuicao, c.strCompetenciaNatureza,
           c.strTipoAcao, c.strVara, h.intProcessoStatusId, s.strProcessoStatus::varchar,
           h.dtaProcessoStatusHistorico, um.strTipoMovimento, um.dtaMovimento, c.strJuiz
      from fnCasosDoStatus(p_intMunicipioComarcaId, p_intCartorioId, p_intNaturezaId,
                           p_intCompetenciaId, p_intTipoAcaoId, p_intClasseCNJId,
                           p_bolBaixadoCustasPendente) c
      join tblProcessoStatusHistorico h on h.intProcessoId = c.intProcessoId
       and h.intMunicipioComarcaId = p_intMunicipioComarcaId
      join tblProcessoStatus s on s.intProcessoStatusId = h.intProcessoStatusId
      left join lateral (
          select t.strTipoMovimentoCNJ::varchar as strTipoMovimento, m.dtaMovimento
            from tblMovimento m
            join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId
           where m.intProcessoId = c.intProcessoId
             and m.intMunicipioComarcaId = p_intMunicipioComarcaId
             and coalesce(m.bolCancelado, 'N') <> 'S'
           order by m.dtaMovimento desc, m.intMovimentoId desc
           limit 1) um on true
     where h.dtaProcessoStatusHistorico >= p_dtaInicial
       and h.dtaProcessoStatusHistorico < date_trunc('second', p_dtaFinal) + interval '1 second'
       and (p_intProcessoStatusId is null or h.intProcessoStatusId = p_intProcessoStatusId)
     order by s.strProcessoStatus, c.strVara,
              case p_strOrdem when '2' then c.strTipoAcao end,
              case p_strOrdem when '3' then c.dtaDistribuicao end,
              c.intProcessoId, h.dtaProcessoStatusHistorico;
end
$$;

-- The secretariat's, the magistrate's and the distribution's report menus
-- reach the past-date report; the secretariat's the changes.
revoke execute on function fnCasosDoStatus(integer, integer, integer, integer, integer, integer,
    char) from public;
revoke execute on function fnStatusNaData(integer, integer, timestamp) from public;
revoke execute on function sp_RelatorioStatusProcesso_Epoca(integer, date, date, integer, integer,
    integer, integer, integer, integer, char, integer) from public;
revoke execute on function sp_RelatorioMudancaStatusProcesso(integer, timestamp, timestamp,
    integer, integer, integer, integer, integer, integer, char, varchar) from public;
grant execute on function fnCasosDoStatus(integer, integer, integer, integer, integer, integer,
    char) to "rolCartorio", "rolMagistrado", "rolDistribuicao";
grant execute on function fnStatusNaData(integer, integer, timestamp)
    to "rolCartorio", "rolMagistrado", "rolDistribuicao";
grant execute on function sp_RelatorioStatusProcesso_Epoca(integer, date, date, integer, integer,
    integer, integer, integer, integer, char, integer)
    to "rolCartorio", "rolMagistrado", "rolDistribuicao";
grant execute on function sp_RelatorioMudancaStatusProcesso(integer, timestamp, timestamp,
    integer, integer, integer, integer, integer, integer, char, varchar) to "rolCartorio";
