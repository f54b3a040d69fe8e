-- The national statistics of the courts: the "Justiça em Números" figures of
-- a period, the cases by national class and by national subject, and the
-- monthly counts of a court's year (distributions by class or action type,
-- movements by type, and the RMA by movement type with its ancestors).
--
-- Counting rules, shared by the six functions:
-- - Every function reads only the district it is given (the session's).
-- - Periods are whole days: from the first day's midnight up to, and not
--   including, the midnight after the last day.
-- - An act of a case (a judgment, a movement, a hearing, a status change)
--   belongs to the court of the case's distribution in force at the act: the
--   latest distribution of the case at or before the act's moment. A
--   distribution belongs to its own court.
-- - Cancelled movements (bolCancelado 'S') and cancelled judgments
--   (bolCancelada 'S') never count.
-- - A case's area is criminal when its nature's bolArea is 'P', otherwise
--   not criminal (a case without a nature included).
-- - A new case is a distribution of kind 'D'; a redistribution is of kind 'R'.
--
-- Justiça em Números (sp_est_cnj_facade): one block of rows per court and
-- area that had a case distributed to it up to the final day; in each block
-- every indicator is listed, zero included, in this order:
--   1 CASOS NOVOS: "Distribuídos" (kind 'D'), "Redistribuídos" (kind 'R'),
--     "Casos novos eletrônicos" (-1: this system keeps no mark of an
--     electronic filing, so the figure is undefined);
--   2 JULGAMENTOS: "Sentenças" (judgments by their dtaProlatacao);
--   3 DECISÕES E DESPACHOS: "Decisões" and "Despachos" (movements of the
--     type groups 1 and 2 that carry no judgment row);
--   4 AUDIÊNCIAS: "Audiências realizadas" (by their dtaRealizada);
--   5 BAIXAS: "Processos baixados" (status changes to 7),
--     "Processos arquivados" (status changes to 6 or 8);
--   6 ACERVO, a yearly figure (bolAno 'S', one total in totalSemestre1):
--     "Processos pendentes no fim do período", the cases whose latest status
--     change up to the final day is not a closing one (4 extinct, 5
--     distribution cancelled, 7 written off, 8 archived for good), or that
--     have none, under the court in force at the end of the final day.
--   An act counts in totalSemestre1 when it fell in January to June, in
--   totalSemestre2 when in July to December (the period is the one the
--   year-and-semester choice sets, within one year).
--
-- By national class (sp_GerarEstCNJClasse): the cases whose first
-- distribution (kind 'D') fell in the period, to the court when one is given,
-- with the current status given (0: any), counted under their own national
-- class; every ancestor of a counted class below the root class 1 is listed
-- too, with the count of the cases of its own (0 when none), so the sum of
-- QuantidadePG is the number of cases counted. A case without a class is not
-- counted. Rows in the order of the tree (each row after its parent, brothers
-- by name); a top-level row has Codigo_Pai 1.
--
-- By national subject (sp_GerarEstCNJAssunto): the same cases (any status),
-- each counted once, under its principal subject (the lowest intOrdem); the
-- ancestors below the root 0 listed as above; a top-level row has
-- Codigo_Pai 0.
--
-- Monthly by class or action type (sp_est_processo_por_classe_mensal): every
-- distribution (kinds 'D' and 'R') to the court in the year, in its month,
-- under the case's national class, else its action type, else
-- "Não informada"; ordered by that caption.
--
-- Monthly by movement type (sp_est_processo_por_movimento_mensal): every
-- movement of the year that belongs to the court, in its month, under its
-- national movement type; ordered by the type's name.
--
-- RMA (sp_est_processo_por_movimento_analitico_mensal): the same movements,
-- per type, with the type's path below the root 688: pai is the top-level
-- ancestor (the type itself when it is top-level), filho the second level,
-- neto the third, movimentacao the type itself when it lies deeper; the
-- levels a type does not reach are empty; Total_Ano is the year's count.
-- Ordered by pai, filho, neto, movimentacao.
--
-- The functions run with the caller's rights, so the secrecy row policy of
-- the cases holds. PL/pgSQL keeps each plan for the session.

-- The court of a case's distribution in force at a moment.
create or replace function fnVaraNaData(p_intProcessoId integer,
        p_intMunicipioComarcaId integer, p_dta timestamp)
    returns integer
    language plpgsql stable security invoker
    set search_path = public, pg_temp
    as $$
begin
    return (select d.intVaraId from tblDistribuicao d
             where d.intProcessoId = p_intProcessoId
               and d.intMunicipioComarcaId = p_intMunicipioComarcaId
               and d.dtaDistribuicao <= p_dta
             order by d.dtaDistribuicao desc, d.intDistribuicaoId desc
             limit 1);
end
$$;

create or replace function sp_est_cnj_facade(p_dtaInicial date, p_dtaFinal date,
        p_intVaraId integer, p_intMunicipioComarcaId integer)
    returns table (
        grupo1 integer,
        strGrupo1 varchar,
        grupo2 integer,
        strGrupo2 varchar,
        grupo3 integer,
        strGrupo3 varchar,
        tipo varchar,
        totalSemestre1 integer,
        totalSemestre2 integer,
        bolAno char(1))
    language plpgsql stable security invoker
    set search_path = public, pg_temp
    as $$
#variable_conflict use_column
declare
    v_inicio timestamp := p_dtaInicial::timestamp;
    v_fim timestamp := (p_dtaFinal + 1)::timestamp;
begin
    return query
    with indicadores (secao, strSecao, ordem, strTipo, ano, indefinido) as (
        values (1, 'CASOS NOVOS', 1, 'Distribuídos', 'N', false),
               (1, 'CASOS NOVOS', 2, 'Redistribuídos', 'N', false),
               (1, 'CASOS NOVOS', 3, 'Casos novos eletrônicos', 'N', true),
               (2, 'JULGAMENTOS', 1, 'Sentenças', 'N', false),
               (3, 'DECISÕES E DESPACHOS', 1, 'Decisões', 'N', false),
               (3, 'DECISÕES E DESPACHOS', 2, 'Despachos', 'N', false),
               (4, 'AUDIÊNCIAS', 1, 'Audiências realizadas', 'N', false),
               (5, 'BAIXAS', 1, 'Processos baixados', 'N', false),
               (5, 'BAIXAS', 2, 'Processos arquivados', 'N', false),
               (6, 'ACERVO', 1, 'Processos pendentes no fim do período', 'S', false)),
    -- (case, moment, court, section, indicator) of every act in the period.
    atos as (
        select d.intProcessoId, d.dtaDistribuicao as dta, d.intVaraId, 1 as secao,
               case when d.bolDistribuicaoOuRedistribuicao = 'D' then 1 else 2 end as ordem
          from tblDistribuicao d
         where d.intMunicipioComarcaId = p_intMunicipioComarcaId
           and d.dtaDistribuicao >= v_inicio and d.dtaDistribuicao < v_fim
        union all
        select s.intProcessoId, s.dtaProlatacao,
               fnVaraNaData(s.intProcessoId, s.intMunicipioComarcaId, s.dtaProlatacao), 2, 1
          from tblSentenca s
         where s.intMunicipioComarcaId = p_intMunicipioComarcaId
           and coalesce(s.bolCancelada, 'N') <> 'S'
           and s.dtaProlatacao >= v_inicio and s.dtaProlatacao < v_fim
        union all
        select m.intProcessoId, m.dtaMovimento,
               fnVaraNaData(m.intProcessoId, m.intMunicipioComarcaId, m.dtaMovimento), 3,
               t.intTipoMovimentoCNJGrupoId
          from tblMovimento m
          join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId
         where m.intMunicipioComarcaId = p_intMunicipioComarcaId
           and coalesce(m.bolCancelado, 'N') <> 'S'
           and t.intTipoMovimentoCNJGrupoId in (1, 2)
           and m.dtaMovimento >= v_inicio and m.dtaMovimento < v_fim
           and not exists (select 1 from tblSentenca s
                            where s.intMovimentoId = m.intMovimentoId
                              and s.intMunicipioComarcaId = m.intMunicipioComarcaId)
        union all
        select a.intProcessoId, a.dtaRealizada,
               fnVaraNaData(a.intProcessoId, a.intMunicipioComarcaId, a.dtaRealizada), 4, 1
          from tblAudiencia a
         where a.intMunicipioComarcaId = p_intMunicipioComarcaId
           and a.dtaRealizada >= v_inicio and a.dtaRealizada < v_fim
        union all
        select h.intProcessoId, h.dtaProcessoStatusHistorico,
               fnVaraNaData(h.intProcessoId, h.intMunicipioComarcaId,
                            h.dtaProcessoStatusHistorico), 5,
               case when h.intProcessoStatusId = 7 then 1 else 2 end
          from tblProcessoStatusHistorico h
         where h.intMunicipioComarcaId = p_intMunicipioComarcaId
           and h.intProcessoStatusId in (6, 7, 8)
           and h.dtaProcessoStatusHistorico >= v_inicio
           and h.dtaProcessoStatusHistorico < v_fim),
    -- The pending cases at the end of the final day, under the court then.
    pendentes as (
        select p.intProcessoId,
               fnVaraNaData(p.intProcessoId, p.intMunicipioComarcaId, v_fim - interval '1 microsecond')
                   as intVaraId
          from tblProcesso p
         where p.intMunicipioComarcaId = p_intMunicipioComarcaId
           and coalesce((select h.intProcessoStatusId from tblProcessoStatusHistorico h
                          where h.intProcessoId = p.intProcessoId
                            and h.intMunicipioComarcaId = p.intMunicipioComarcaId
                            and h.dtaProcessoStatusHistorico < v_fim
                          order by h.dtaProcessoStatusHistorico desc,
                                   h.intProcessoStatusHistoricoId desc
                          limit 1), 1) not in (4, 5, 7, 8)),
    contagens as (
        select a.intVaraId, a.intProcessoId, a.secao, a.ordem,
               case when extract(month from a.dta) <= 6 then 1 else 2 end as semestre
          from atos a
        union all
        select x.intVaraId, x.intProcessoId, 6, 1, 1 from pendentes x),
    areas as (
        select p.intProcessoId, case when n.bolArea = 'P' then 2 else 1 end as area
          from tblProcesso p
          left join tblNatureza n on n.intNaturezaId = p.intNaturezaId
         where p.intMunicipioComarcaId = p_intMunicipioComarcaId),
    -- The blocks: every court and area with a case distributed up to the end.
    blocos as (
        select distinct d.intVaraId, ar.area
          from tblDistribuicao d
          join areas ar on ar.intProcessoId = d.intProcessoId
         where d.intMunicipioComarcaId = p_intMunicipioComarcaId
           and d.dtaDistribuicao < v_fim
           and (p_intVaraId is null or d.intVaraId = p_intVaraId)),
    somas as (
        select c.intVaraId, ar.area, c.secao, c.ordem,
               count(*) filter (where c.semestre = 1)::integer as s1,
               count(*) filter (where c.semestre = 2)::integer as s2
          from contagens c
          join areas ar on ar.intProcessoId = c.intProcessoId
         group by c.intVaraId, ar.area, c.secao, c.ordem)
    select b.intVaraId, upper(v.strVara)::varchar, b.area,
           (case b.area when 2 then 'CRIMINAL' else 'NÃO CRIMINAL' end)::varchar,
           i.secao, i.strSecao::varchar, i.strTipo::varchar,
           case when i.indefinido then -1 else coalesce(s.s1, 0) end,
           case when i.indefinido or i.ano = 'S' then 0 else coalesce(s.s2, 0) end,
           i.ano::char(1)
      from blocos b
      join tblVara v on v.intVaraId = b.intVaraId
       and v.intMunicipioComarcaId = p_intMunicipioComarcaId
      cross join indicadores i
      left join somas s on s.intVaraId = b.intVaraId and s.area = b.area
       and s.secao = i.secao and s.ordem = i.ordem
     order by upper(v.strVara), b.intVaraId, b.area, i.secao, i.ordem;
end
$$;

-- The cases of the classes and subjects reports: first distributed in the
-- period, to the court when one is given.
create or replace function fnCasosNovosNoPeriodo(p_dtaInicial date, p_dtaFinal date,
        p_intVaraId integer, p_intMunicipioComarcaId integer)
    returns table (intProcessoId integer)
    language plpgsql stable security invoker
    set search_path = public, pg_temp
    as $$
#variable_conflict use_column
begin
    return query
    select d.intProcessoId
      from tblDistribuicao d
     where d.intMunicipioComarcaId = p_intMunicipioComarcaId
       and d.bolDistribuicaoOuRedistribuicao = 'D'
       and d.dtaDistribuicao >= p_dtaInicial::timestamp
       and d.dtaDistribuicao < (p_dtaFinal + 1)::timestamp
       and (p_intVaraId is null or d.intVaraId = p_intVaraId)
       and not exists (select 1 from tblDistribuicao o
                        where o.intProcessoId = d.intProcessoId
                          and o.intMunicipioComarcaId = d.intMunicipioComarcaId
                          and o.bolDistribuicaoOuRedistribuicao = 'D'
                          and (o.dtaDistribuicao, o.intDistribuicaoId)
                              < (d.dtaDistribuicao, d.intDistribuicaoId));
end
$$;

create or replace function sp_GerarEstCNJClasse(p_dtaInicial date, p_dtaFinal date,
        p_intVaraId integer, p_intProcessoStatusId integer, p_intMunicipioComarcaId integer)
    returns table (Descricao varchar, Codigo integer, Codigo_Pai integer, QuantidadePG integer)
    language plpgsql stable security invoker
    set search_path = public, pg_temp
    as $$
#variable_conflict use_column
begin
    return query
    with recursive casos as (
        select p.intClasseCNJId as intClasse, count(*)::integer as quantidade
          from fnCasosNovosNoPeriodo(p_dtaInicial, p_dtaFinal, p_intVaraId,
                                     p_intMunicipioComarcaId) n
          join tblProcesso p on p.intProcessoId = n.intProcessoId
           and p.intMunicipioComarcaId = p_intMunicipioComarcaId
          left join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId
           and r.intMunicipioComarcaId = p.intMunicipioComarcaId
          left join tblProcessoStatusHistorico h
            on h.intProcessoStatusHistoricoId = r.intProcessoStatusHistoricoId
           and h.intMunicipioComarcaId = r.intMunicipioComarcaId
         where p.intClasseCNJId is not null
           and (coalesce(p_intProcessoStatusId, 0) = 0
                or h.intProcessoStatusId = p_intProcessoStatusId)
         group by p.intClasseCNJId),
    -- The counted classes and their ancestors up to, not including, class 1.
    ramo as (
        select c.intClasseCNJId, c.intClasseCNJPaiId
          from tblClasseCNJ c join casos k on k.intClasse = c.intClasseCNJId
         where c.intClasseCNJId <> 1
        union
        select c.intClasseCNJId, c.intClasseCNJPaiId
          from tblClasseCNJ c join ramo r on r.intClasseCNJPaiId = c.intClasseCNJId
         where c.intClasseCNJId <> 1),
    listados as (select distinct intClasseCNJId from ramo),
    -- The path of names from the top, for the order of the tree.
    caminho as (
        select c.intClasseCNJId, array[c.strClasseCNJ::text, c.intClasseCNJId::text] as trilha
          from tblClasseCNJ c join listados l on l.intClasseCNJId = c.intClasseCNJId
         where coalesce(c.intClasseCNJPaiId, 1) = 1
            or c.intClasseCNJPaiId not in (select intClasseCNJId from listados)
        union all
        select c.intClasseCNJId, k.trilha || array[c.strClasseCNJ::text, c.intClasseCNJId::text]
          from tblClasseCNJ c join listados l on l.intClasseCNJId = c.intClasseCNJId
          join caminho k on k.intClasseCNJId = c.intClasseCNJPaiId)
    select c.strClasseCNJ::varchar, c.intClasseCNJId, coalesce(c.intClasseCNJPaiId, 1),
           coalesce(k.quantidade, 0)
      from caminho t
      join tblClasseCNJ c on c.intClasseCNJId = t.intClasseCNJId
      left join casos k on k.intClasse = c.intClasseCNJId
     order by t.trilha;
end
$$;

create or replace function sp_GerarEstCNJAssunto(p_dtaInicial date, p_dtaFinal date,
        p_intVaraId integer, p_intMunicipioComarcaId integer)
    returns table (Descricao varchar, Codigo integer, Codigo_Pai integer, QuantidadePG integer)
    language plpgsql stable security invoker
    set search_path = public, pg_temp
    as $$
#variable_conflict use_column
begin
    return query
    with recursive principais as (
        select (select a.intAssuntoId from tblProcessoAssunto a
                 where a.intProcessoId = n.intProcessoId
                   and a.intMunicipioComarcaId = p_intMunicipioComarcaId
                 order by a.intOrdem, a.intProcessoAssuntoId
                 limit 1) as intAssunto
          from fnCasosNovosNoPeriodo(p_dtaInicial, p_dtaFinal, p_intVaraId,
                                     p_intMunicipioComarcaId) n),
    casos as (
        select intAssunto, count(*)::integer as quantidade
          from principais where intAssunto is not null group by intAssunto),
    ramo as (
        select s.intAssuntoCNJId, s.intAssuntoCNJPaiId
          from tblAssuntoCNJ s join casos k on k.intAssunto = s.intAssuntoCNJId
         where s.intAssuntoCNJId <> 0
        union
        select s.intAssuntoCNJId, s.intAssuntoCNJPaiId
          from tblAssuntoCNJ s join ramo r on r.intAssuntoCNJPaiId = s.intAssuntoCNJId
         where s.intAssuntoCNJId <> 0),
    listados as (select distinct intAssuntoCNJId from ramo),
    caminho as (
        select s.intAssuntoCNJId, array[s.strAssuntoCNJ::text, s.intAssuntoCNJId::text] as trilha
          from tblAssuntoCNJ s join listados l on l.intAssuntoCNJId = s.intAssuntoCNJId
         where coalesce(s.intAssuntoCNJPaiId, 0) = 0
            or s.intAssuntoCNJPaiId not in (select intAssuntoCNJId from listados)
        union all
        select s.intAssuntoCNJId, k.trilha || array[s.strAssuntoCNJ::text, s.intAssuntoCNJId::text]
          from tblAssuntoCNJ s join listados l on l.intAssuntoCNJId = s.intAssuntoCNJId
          join caminho k on k.intAssuntoCNJId = s.intAssuntoCNJPaiId)
    select s.strAssuntoCNJ::varchar, s.intAssuntoCNJId, coalesce(s.intAssuntoCNJPaiId, 0),
           coalesce(k.quantidade, 0)
      from caminho t
      join tblAssuntoCNJ s on s.intAssuntoCNJId = t.intAssuntoCNJId
      left join casos k on k.intAssunto = s.intAssuntoCNJId
     order by t.trilha;
end
$$;

create or replace function sp_est_processo_por_classe_mensal(p_intVaraId integer,
        p_intMunicipioComarcaId integer, p_ano integer)
    returns table (
        Vara varchar, strclasse varchar,
        Janeiro integer, Fevereiro integer, Março integer, Abril integer, Maio integer,
        Junho integer, Julho integer, Agosto integer, Setembro integer, Outubro integer,
        Novembro integer, Dezembro integer)
    language plpgsql stable security invoker
    set search_path = public, pg_temp
    as $$
#variable_conflict use_column
begin
    return query
    with dist as (
        select coalesce(c.strClasseCNJ, t.strTipoAcao, 'Não informada')::varchar as legenda,
               extract(month from d.dtaDistribuicao)::integer as mes
          from tblDistribuicao d
          join tblProcesso p on p.intProcessoId = d.intProcessoId
           and p.intMunicipioComarcaId = d.intMunicipioComarcaId
          left join tblClasseCNJ c on c.intClasseCNJId = p.intClasseCNJId
          left join tblTipoAcao t on t.intTipoAcaoId = p.intTipoAcaoId
         where d.intMunicipioComarcaId = p_intMunicipioComarcaId
           and d.intVaraId = p_intVaraId
           and d.dtaDistribuicao >= make_date(p_ano, 1, 1)::timestamp
           and d.dtaDistribuicao < make_date(p_ano + 1, 1, 1)::timestamp)
    select v.strVara::varchar, x.legenda,
           count(*) filter (where x.mes = 1)::integer, count(*) filter (where x.mes = 2)::integer,
           count(*) filter (where x.mes = 3)::integer, count(*) filter (where x.mes = 4)::integer,
           count(*) filter (where x.mes = 5)::integer, count(*) filter (where x.mes = 6)::integer,
           count(*) filter (where x.mes = 7)::integer, count(*) filter (where x.mes = 8)::integer,
           count(*) filter (where x.mes = 9)::integer, count(*) filter (where x.mes = 10)::integer,
           count(*) filter (where x.mes = 11)::integer, count(*) filter (where x.mes = 12)::integer
      from dist x
      join tblVara v on v.intVaraId = p_intVaraId and v.intMunicipioComarcaId = p_intMunicipioComarcaId
     group by v.strVara, x.legenda
     order by x.legenda;
end
$$;

-- The movements of a court's year: every movement not cancelled whose case
-- was under the court when it was made, with its type and month.
create or replace function fnMovimentosDaVaraNoAno(p_intVaraId integer,
        p_intMunicipioComarcaId integer, p_ano integer)
    returns table (intTipoMovimentoCNJId integer, mes integer)
    language plpgsql stable security invoker
    set search_path = public, pg_temp
    as $$
#variable_conflict use_column
begin
    return query
    select m.intTipoMovimentoCNJId, extract(month from m.dtaMovimento)::integer
      from tblMovimento m
     where m.intMunicipioComarcaId = p_intMunicipioComarcaId
       and coalesce(m.bolCancelado, 'N') <> 'S'
       and m.dtaMovimento >= make_date(p_ano, 1, 1)::timestamp
       and m.dtaMovimento < make_date(p_ano + 1, 1, 1)::timestamp
       and fnVaraNaData(m.intProcessoId, m.intMunicipioComarcaId, m.dtaMovimento) = p_intVaraId;
end
$$;

create or replace function sp_est_processo_por_movimento_mensal(p_intVaraId integer,
        p_intMunicipioComarcaId integer, p_ano integer)
    returns table (
        Vara varchar, strtipomovimentocnjdescricao varchar,
        Janeiro integer, Fevereiro integer, Março integer, Abril integer, Maio integer,
        Junho integer, Julho integer, Agosto integer, Setembro integer, Outubro integer,
        Novembro integer, Dezembro integer)
    language plpgsql stable security invoker
    set search_path = public, pg_temp
    as $$
#variable_conflict use_column
begin
    return query
    select v.strVara::varchar, t.strTipoMovimentoCNJ::varchar,
           count(*) filter (where x.mes = 1)::integer, count(*) filter (where x.mes = 2)::integer,
           count(*) filter (where x.mes = 3)::integer, count(*) filter (where x.mes = 4)::integer,
           count(*) filter (where x.mes = 5)::integer, count(*) filter (where x.mes = 6)::integer,
           count(*) filter (where x.mes = 7)::integer, count(*) filter (where x.mes = 8)::integer,
           count(*) filter (where x.mes = 9)::integer, count(*) filter (where x.mes = 10)::integer,
           count(*) filter (where x.mes = 11)::integer, count(*) filter (where x.mes = 12)::integer
      from fnMovimentosDaVaraNoAno(p_intVaraId, p_intMunicipioComarcaId, p_ano) x
      join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = x.intTipoMovimentoCNJId
      join tblVara v on v.intVaraId = p_intVaraId and v.intMunicipioComarcaId = p_intMunicipioComarcaId
     group by v.strVara, t.strTipoMovimentoCNJ, t.intTipoMovimentoCNJId
     order by t.strTipoMovimentoCNJ, t.intTipoMovimentoCNJId;
end
$$;

create or replace function sp_est_processo_por_movimento_analitico_mensal(p_intVaraId integer,
        p_intMunicipioComarcaId integer, p_ano integer)
    returns table (
        Vara varchar, movimentacao varchar, neto varchar, filho varchar, pai varchar,
        Janeiro integer, Fevereiro integer, Março integer, Abril integer, Maio integer,
        Junho integer, Julho integer, Agosto integer, Setembro integer, Outubro integer,
        Novembro integer, Dezembro integer, Total_Ano integer)
    language plpgsql stable security invoker
    set search_path = public, pg_temp
    as $$
#variable_conflict use_column
begin
    return query
    with recursive contados as (
        select x.intTipoMovimentoCNJId,
               count(*) filter (where x.mes = 1)::integer as m1,
               count(*) filter (where x.mes = 2)::integer as m2,
               count(*) filter (where x.mes = 3)::integer as m3,
               count(*) filter (where x.mes = 4)::integer as m4,
               count(*) filter (where x.mes = 5)::integer as m5,
               count(*) filter (where x.mes = 6)::integer as m6,
               count(*) filter (where x.mes = 7)::integer as m7,
               count(*) filter (where x.mes = 8)::integer as m8,
               count(*) filter (where x.mes = 9)::integer as m9,
               count(*) filter (where x.mes = 10)::integer as m10,
               count(*) filter (where x.mes = 11)::integer as m11,
               count(*) filter (where x.mes = 12)::integer as m12,
               count(*)::integer as total
          from fnMovimentosDaVaraNoAno(p_intVaraId, p_intMunicipioComarcaId, p_ano) x
         group by x.intTipoMovimentoCNJId),
    -- Each counted type climbs to its top-level ancestor below 688,
    -- gathering the names on the way (the type's own first).
    subida as (
        select c.intTipoMovimentoCNJId as tipo, t.intTipoMovimentoCNJPaiId as acima,
               array[t.strTipoMovimentoCNJ::text] as nomes, 1 as passos
          from contados c
          join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = c.intTipoMovimentoCNJId
        union all
        select s.tipo, t.intTipoMovimentoCNJPaiId, t.strTipoMovimentoCNJ::text || s.nomes,
               s.passos + 1
          from subida s
          join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = s.acima
         where s.acima <> 688 and s.passos < 50),
    -- The path from the top: nomes[1] top level, nomes[n] the type itself.
    caminhos as (
        select distinct on (s.tipo) s.tipo, s.nomes
          from subida s order by s.tipo, s.passos desc)
    select v.strVara::varchar,
           (case when cardinality(k.nomes) >= 4 then k.nomes[cardinality(k.nomes)] end)::varchar,
           k.nomes[3]::varchar, k.nomes[2]::varchar, k.nomes[1]::varchar,
           c.m1, c.m2, c.m3, c.m4, c.m5, c.m6, c.m7, c.m8, c.m9, c.m10, c.m11, c.m12, c.total
      from contados c
      join caminhos k on k.tipo = c.intTipoMovimentoCNJId
      join tblVara v on v.intVaraId = p_intVaraId and v.intMunicipioComarcaId = p_intMunicipioComarcaId
     order by k.nomes[1], k.nomes[2] nulls first, k.nomes[3] nulls first,
              case when cardinality(k.nomes) >= 4 then k.nomes[cardinality(k.nomes)] end nulls first,
              c.intTipoMovimentoCNJId;
end
$$;

-- The secretariat's and the magistrate's report menus reach the first four;
-- the secretariat's alone the movements by type; the secretariat's and the
-- court's the RMA. The helpers go with the reports that call them.
revoke execute on function fnVaraNaData(integer, integer, timestamp) from public;
revoke execute on function fnCasosNovosNoPeriodo(date, date, integer, integer) from public;
revoke execute on function fnMovimentosDaVaraNoAno(integer, integer, integer) from public;
revoke execute on function sp_est_cnj_facade(date, date, integer, integer) from public;
revoke execute on function sp_GerarEstCNJClasse(date, date, integer, integer, integer) from public;
revoke execute on function sp_GerarEstCNJAssunto(date, date, integer, integer) from public;
revoke execute on function sp_est_processo_por_classe_mensal(integer, integer, integer) from public;
revoke execute on function sp_est_processo_por_movimento_mensal(integer, integer, integer)
    from public;
revoke execute on function sp_est_processo_por_movimento_analitico_mensal(integer, integer, integer)
    from public;
grant execute on function fnVaraNaData(integer, integer, timestamp)
    to "rolCartorio", "rolMagistrado", "rolVara";
grant execute on function fnCasosNovosNoPeriodo(date, date, integer, integer)
    to "rolCartorio", "rolMagistrado";
grant execute on function fnMovimentosDaVaraNoAno(integer, integer, integer)
    to "rolCartorio", "rolVara";
grant execute on function sp_est_cnj_facade(date, date, integer, integer)
    to "rolCartorio", "rolMagistrado";
grant execute on function sp_GerarEstCNJClasse(date, date, integer, integer, integer)
    to "rolCartorio", "rolMagistrado";
grant execute on function sp_GerarEstCNJAssunto(date, date, integer, integer)
    to "rolCartorio", "rolMagistrado";
grant execute on function sp_est_processo_por_classe_mensal(integer, integer, integer)
    to "rolCartorio", "rolMagistrado";
grant execute on function sp_est_processo_por_movimento_mensal(integer, integer, integer)
    to "rolCartorio";
grant execute on function sp_est_processo_por_movimento_analitico_mensal(integer, integer, integer)
    to "rolCartorio", "rolVara";
