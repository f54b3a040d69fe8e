-- Who the judges of a court are, asked in one place so that every screen
-- lists the same people.
--
-- A judge sits at a court on a day when one of his links to the court
-- (tblVaraJuiz) is in a situation whose judges sit (bolSituacaoAtiva, a link
-- without a situation counts as sitting) and its period covers the day: no
-- start or a start not after it, no end or an end not before it. Periods are
-- days: a link ending today still sits today. The day is today (the
-- server's date, getdate(), the one clock of the system) unless the caller
-- gives one (a judgment is signed by the judges of its own date).

-- One row per judge and court of the district (of one court when it is
-- given) with every judge who ever had a link there: bolAtivo 'S' when he
-- sits there on the day, dtaTermino the end of his latest period there
-- (null while one has no end).
create or replace function fnJuizesDaVara(p_intMunicipioComarcaId integer, p_intVaraId integer,
                                          p_dtaReferencia date default null)
    returns table (intJuizId integer, strJuiz varchar, intVaraId integer, bolAtivo char(1),
                   dtaTermino timestamp)
    language sql stable security invoker
    set search_path = public, pg_temp
    as $$
    select vj.intJuizId, j.strJuiz, vj.intVaraId,
           case when bool_or(coalesce(ts.bolSituacaoAtiva, 'S') = 'S'
                             and (vj.dtaInicio is null or vj.dtaInicio::date <= dia.d)
                             and (vj.dtaTermino is null or vj.dtaTermino::date >= dia.d))
                then 'S' else 'N' end::char(1),
           case when bool_or(vj.dtaTermino is null) then null else max(vj.dtaTermino) end
      from (select coalesce(p_dtaReferencia, getdate()::date) as d) dia
      cross join tblVaraJuiz vj
      join tblJuiz j on j.intJuizId = vj.intJuizId
      left join tblTipoSituacaoJuiz ts on ts.intTipoSituacaoJuizId = vj.intTipoSituacaoJuizId
     where vj.intMunicipioComarcaId = p_intMunicipioComarcaId
       and (p_intVaraId is null or vj.intVaraId = p_intVaraId)
     group by vj.intJuizId, j.strJuiz, vj.intVaraId
    $$;

-- The judges a case's act may be signed by: those who sit at the case's
-- court on the day, and the case's own judge whatever his situation, so
-- that a case keeps the judge it already names.
create or replace function fnJuizesDoProcesso(p_intMunicipioComarcaId integer, p_intVaraId integer,
                                              p_intProcessoId integer, p_dtaReferencia date default null)
    returns table (intJuizId integer, strJuiz varchar)
    language sql stable security invoker
    set search_path = public, pg_temp
    as $$
    select j.intJuizId, j.strJuiz
      from fnJuizesDaVara(p_intMunicipioComarcaId, p_intVaraId, p_dtaReferencia) j
     where j.bolAtivo = 'S'
    union
    select v.intJuizId, v.strJuiz
      from viewProcesso v
     where v.intProcessoId = p_intProcessoId and v.intMunicipioComarcaId = p_intMunicipioComarcaId
       and v.intJuizId is not null
    $$;

-- The court's judges are listed by the hearing, archiving, unarchiving,
-- write-off, judgment, party exclusion and conclusion screens and by the
-- registry office's and the magistrate's report dialogs; the case's judges
-- by the hearing, archiving and judgment screens only.
revoke execute on function fnJuizesDaVara(integer, integer, date),
    fnJuizesDoProcesso(integer, integer, integer, date) from public;
grant execute on function fnJuizesDaVara(integer, integer, date)
    to "rolCartorio", "rolVara", "rolMagistrado", "rolCentraldePrecatria", "rolCentralInquerito",
       "rolContadoria", "rolPreDistribuicao", "rolDistribuicao", "rolDistribuicaoCadastroProcesso",
       "rolDistribuicaoBaixa", "rolDistribuicaoExterna";
grant execute on function fnJuizesDoProcesso(integer, integer, integer, date)
    to "rolCartorio", "rolVara", "rolMagistrado", "rolCentraldePrecatria", "rolCentralInquerito",
       "rolContadoria", "rolPreDistribuicao", "rolDistribuicao", "rolDistribuicaoExterna";
