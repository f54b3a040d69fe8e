-- The active-case lists of a whole sector or registry office read a case's
-- secrecy once. Read through the row policies, each case's row, reference,
-- status and distribution ask again whether the case may be seen, and a
-- secret case runs the rule once per table: on an office of hundreds of
-- thousands of cases that was most of the time (seconds), and the planner
-- could neither hash the joins nor share the work with parallel workers. The
-- owner's functions below read the four tables past the policies and apply
-- the case's own rule (open, or a secret the session may see) once per
-- case; the other rows follow the case, as their policies say.

-- The rule reads tables only: safe in a parallel worker.
alter function fnPodeVerSegredoProcesso(tpEscopoSegredo, integer, integer) parallel safe;

-- The active cases that lie in one sector (see fnProcessosAtivosLocalizados),
-- with each case's secrecy flag and nothing of the rule. A plain SQL
-- function, it is written into the statements of the two owner's functions
-- below, which read it past the policies and apply the rule; nobody else
-- runs it. It reads tables only, and is marked so: the planner decides
-- whether a statement may use parallel workers before it writes such a
-- function in.
create function fnAtivosNoSetorSemRegra(p_intMunicipioComarcaId integer, p_intVaraId integer,
                                        p_intSetorId integer)
    returns table (intProcessoId integer, intMunicipioComarcaId integer, strNumeroUnico text,
                   bolSegredoJustica text, intProcessoStatusId integer, intVaraId integer,
                   intMovimentoRemessaId integer, intMovimentoRecebimentoId integer)
    language sql stable parallel safe
    as $$
select p.intProcessoId, p.intMunicipioComarcaId, p.strNumeroUnico::text, p.bolSegredoJustica::text,
       psh.intProcessoStatusId, d.intVaraId, pr.intMovimentoRemessaId, pr.intMovimentoRecebimentoId
  from (select c.intProcessoId, c.intMunicipioComarcaId, c.strNumeroUnico, c.bolSegredoJustica,
               false as daSecretaria
          from tblProcesso c
         where c.intMunicipioComarcaId = p_intMunicipioComarcaId and c.intSetorId = p_intSetorId
        union all
        select c.intProcessoId, c.intMunicipioComarcaId, c.strNumeroUnico, c.bolSegredoJustica, true
          from tblProcesso c
         where c.intMunicipioComarcaId = p_intMunicipioComarcaId and c.intSetorId is null) p
  join tblProcessoReferencia pr on pr.intProcessoId = p.intProcessoId
                               and pr.intMunicipioComarcaId = p.intMunicipioComarcaId
  join tblProcessoStatusHistorico psh on psh.intProcessoStatusHistoricoId = pr.intProcessoStatusHistoricoId
                                      and psh.intMunicipioComarcaId = pr.intMunicipioComarcaId
  join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId
                        and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
 where psh.intProcessoStatusId in (1, 2)
   and coalesce(pr.intMovimentoRemessaId, 0) <= coalesce(pr.intMovimentoRecebimentoId, 0)
   -- never received: in its office's first sector (the offices read once)
   and (not p.daSecretaria
        or d.intCartorioId = any (array(select ms.intCartorioId
                                          from tblMunicipioSetor ms
                                         where ms.intMunicipioId = p_intMunicipioComarcaId
                                           and ms.intCartorioId is not null
                                         group by ms.intCartorioId
                                        having min(ms.intSetorId) = p_intSetorId)))
   and (p_intVaraId is null or d.intVaraId = p_intVaraId)
$$;

revoke execute on function fnAtivosNoSetorSemRegra(integer, integer, integer) from public;

-- The located set of one sector, the rule applied.
create function fnProcessosAtivosNoSetor(p_intMunicipioComarcaId integer, p_intVaraId integer,
                                         p_intSetorId integer)
    returns table (intProcessoId integer, strNumeroUnico text, intProcessoStatusId integer,
                   strProcessoStatus text, intVaraId integer, strVara text, intSetorId integer,
                   intMovimentoRemessaId integer, intMovimentoRecebimentoId integer)
    language plpgsql stable security definer
    set search_path = public, pg_temp
    set work_mem = '64MB'
    as $$
declare
    v_escopo tpEscopoSegredo := fnEscopoSegredoSessao();
begin
    return query
    select a.intProcessoId, lpad(coalesce(a.strNumeroUnico, ''), 25, '0'), a.intProcessoStatusId,
           (select ps.strProcessoStatus::text from tblProcessoStatus ps
             where ps.intProcessoStatusId = a.intProcessoStatusId),
           a.intVaraId,
           (select v.strVara::text from tblVara v
             where v.intVaraId = a.intVaraId and v.intMunicipioComarcaId = a.intMunicipioComarcaId),
           p_intSetorId, a.intMovimentoRemessaId, a.intMovimentoRecebimentoId
      from fnAtivosNoSetorSemRegra(p_intMunicipioComarcaId, p_intVaraId, p_intSetorId) a
     where a.bolSegredoJustica <> 'S' or fnPodeVerSegredoProcesso(v_escopo, a.intProcessoId, a.intMunicipioComarcaId);
end
$$;

-- How many of them each court has, the rule applied: the summary report
-- counts them where they lie instead of listing them first.
create function fnQuantidadeAtivosNoSetor(p_intMunicipioComarcaId integer, p_intVaraId integer,
                                          p_intSetorId integer)
    returns table (intVaraId integer, strVara text, qtd bigint)
    language plpgsql stable security definer
    set search_path = public, pg_temp
    set work_mem = '64MB'
    as $$
declare
    v_escopo tpEscopoSegredo := fnEscopoSegredoSessao();
begin
    return query
    select a.intVaraId,
           (select v.strVara::text from tblVara v
             where v.intVaraId = a.intVaraId and v.intMunicipioComarcaId = p_intMunicipioComarcaId),
           count(*)
      from fnAtivosNoSetorSemRegra(p_intMunicipioComarcaId, p_intVaraId, p_intSetorId) a
     where a.bolSegredoJustica <> 'S' or fnPodeVerSegredoProcesso(v_escopo, a.intProcessoId, a.intMunicipioComarcaId)
     group by a.intVaraId;
end
$$;

revoke execute on function fnProcessosAtivosNoSetor(integer, integer, integer),
    fnQuantidadeAtivosNoSetor(integer, integer, integer) from public;
grant execute on function fnProcessosAtivosNoSetor(integer, integer, integer),
    fnQuantidadeAtivosNoSetor(integer, integer, integer)
    to "rolCartorio", "rolVara", "rolContadoria", "rolDistribuicao", "rolPartJudicial", "rolAvalJudicial",
       "rolPsicossocial";

-- One sector's located set is the owner's function's.
create or replace function fnProcessosAtivosLocalizados(p_intMunicipioComarcaId integer, p_intVaraId integer,
                                                        p_intSetorId integer)
    returns table (intProcessoId integer, strNumeroUnico text, intProcessoStatusId integer,
                   strProcessoStatus text, intVaraId integer, strVara text, intSetorId integer,
                   intMovimentoRemessaId integer, intMovimentoRecebimentoId integer)
    language plpgsql stable
    set search_path = public, pg_temp
    as $$
begin
    if coalesce(p_intSetorId, 0) <= 0 then
        return query
        select a.* from fnProcessosAtivosLocalizados(p_intMunicipioComarcaId) a
         where p_intVaraId is null or a.intVaraId = p_intVaraId;
        return;
    end if;
    return query select * from fnProcessosAtivosNoSetor(p_intMunicipioComarcaId, p_intVaraId, p_intSetorId);
end
$$;

-- The summary of one sector counts where the cases lie.
create or replace function fnRelatorioProcessosAtivos(p_intMunicipioComarcaId integer, p_intVaraId integer,
                                                      p_intSetorId integer, p_chrTipo text,
                                                      p_bolPorSetor boolean)
    returns table (strNumeroUnico text, strProcessoStatus text, dtaRemessaDDMMAAAA text,
                   dtaRecebimentoDDMMAAAA text, parteAtiva text, partePassiva text, intProcessoId integer,
                   strVara text, strSetor text, qtd bigint)
    language plpgsql stable
    set search_path = public, pg_temp
    as $$
begin
    if p_chrTipo is null or upper(p_chrTipo) not in ('A', 'S') then
        raise exception 'Tipo de relatório inválido: use A (analítico) ou S (sintético).' using errcode = '22023';
    end if;
    if upper(p_chrTipo) = 'A' then
        return query
        select a.strNumeroUnico, a.strProcessoStatus, fnData103(mr.dtaMovimento), fnData103(mc.dtaMovimento),
               partes.ativa::text, partes.passiva::text,
               a.intProcessoId, a.strVara, s.strSetor::text, null::bigint
          from fnProcessosAtivosLocalizados(p_intMunicipioComarcaId, p_intVaraId, p_intSetorId) a
          join tblSetor s on s.intSetorId = a.intSetorId
          -- Both sides' names in one reading of the case's parties.
          cross join lateral (
              select string_agg(pa.strParte, ', ' order by pa.strParte) filter (where pp.bolParteAutora = 'S') as ativa,
                     string_agg(pa.strParte, ', ' order by pa.strParte) filter (where pp.bolParteAutora = 'N') as passiva
                from tblProcessoParte pp join tblParte pa on pa.intParteId = pp.intParteId
               where pp.intProcessoId = a.intProcessoId and pp.intMunicipioComarcaId = p_intMunicipioComarcaId
                 and pp.bolParteExcluida = 'N') partes
          left join tblMovimento mr on mr.intMovimentoId = a.intMovimentoRemessaId
                                   and mr.intMunicipioComarcaId = p_intMunicipioComarcaId
          left join tblMovimento mc on mc.intMovimentoId = a.intMovimentoRecebimentoId
                                   and mc.intMunicipioComarcaId = p_intMunicipioComarcaId
         order by case when p_bolPorSetor then s.strSetor else a.strVara end, a.strNumeroUnico;
    elsif coalesce(p_intSetorId, 0) > 0 then
        return query
        select null::text, null::text, null::text, null::text, null::text, null::text, null::integer,
               case when p_bolPorSetor then null else q.strVara end,
               case when p_bolPorSetor then s.strSetor::text end, sum(q.qtd)::bigint
          from fnQuantidadeAtivosNoSetor(p_intMunicipioComarcaId, p_intVaraId, p_intSetorId) q
          join tblSetor s on s.intSetorId = p_intSetorId
         group by 8, 9
         order by 8, 9;
    else
        return query
        select null::text, null::text, null::text, null::text, null::text, null::text, null::integer,
               case when p_bolPorSetor then null else a.strVara end,
               case when p_bolPorSetor then s.strSetor::text end, count(*)
          from fnProcessosAtivosLocalizados(p_intMunicipioComarcaId, p_intVaraId, p_intSetorId) a
          join tblSetor s on s.intSetorId = a.intSetorId
         group by 8, 9
         order by 8, 9;
    end if;
end
$$;

-- The registry office's active cases that lie with it (not in transit),
-- newest first, with what the batch archiving's grid shows of them.
create function fnProcessosAtivosNoCartorio(p_intMunicipioComarcaId integer, p_intCartorioId integer)
    returns table (intProcessoId integer, strTipoAcao text, StrClasseCnjDescricao text, strProcessoStatus text,
                   strNumeroUnico text)
    language plpgsql stable security definer
    set search_path = public, pg_temp
    set work_mem = '64MB'
    as $$
declare
    v_escopo tpEscopoSegredo := fnEscopoSegredoSessao();
begin
    return query
    select p.intProcessoId, coalesce(ta.strTipoAcao, 'NÃO DISPONÍVEL')::text,
           coalesce(cc.strClasseCNJDescricao, cc.strClasseCNJ, 'NÃO DISPONÍVEL')::text,
           s.strProcessoStatus::text, lpad(coalesce(p.strNumeroUnico, ''), 25, '0')
      from tblProcesso p
      join tblProcessoReferencia r on r.intProcessoId = p.intProcessoId
                                  and r.intMunicipioComarcaId = p.intMunicipioComarcaId
      join tblDistribuicao d on d.intDistribuicaoId = r.intDistribuicaoId
                            and d.intMunicipioComarcaId = r.intMunicipioComarcaId
      join tblProcessoStatusHistorico h on h.intProcessoStatusHistoricoId = r.intProcessoStatusHistoricoId
                                       and h.intMunicipioComarcaId = r.intMunicipioComarcaId
      join tblProcessoStatus s on s.intProcessoStatusId = h.intProcessoStatusId
      left join tblTipoAcao ta on ta.intTipoAcaoId = p.intTipoAcaoId
      left join tblClasseCNJ cc on cc.intClasseCNJId = p.intClasseCNJId
     where p.intMunicipioComarcaId = p_intMunicipioComarcaId and d.intCartorioId = p_intCartorioId
       and (p.bolSegredoJustica <> 'S' or fnPodeVerSegredoProcesso(v_escopo, p.intProcessoId, p.intMunicipioComarcaId))
       and h.intProcessoStatusId in (1, 2)
       and coalesce(r.intMovimentoRemessaId, 0) <= coalesce(r.intMovimentoRecebimentoId, 0)
     order by p.dtaAbertura desc;
end
$$;

-- The secretariat's menu (which the magistrate's profile also shows on an
-- appeal panel) and the external distribution's.
revoke execute on function fnProcessosAtivosNoCartorio(integer, integer) from public;
grant execute on function fnProcessosAtivosNoCartorio(integer, integer)
    to "rolCartorio", "rolMagistrado", "rolDistribuicaoExterna";
