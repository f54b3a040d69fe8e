-- The active-case lists of a whole sector or registry office apply the
-- secrecy rule to the office and sector they have already read. Asked of each
-- secret case by its number, the rule read the case, its reference and its
-- distribution again, one statement per case: with some 50,000 secret cases
-- among the 500,000 of a busy office's sector, that was most of the summary
-- report's time. The row at hand holds the case's current office (its
-- distribution) and the sector it lies in, which is all the rule reads.
--
-- The sector's cases also name their district on every table they join:
-- joined on the case's own district column, which comes out of the two
-- branches of the sector's cases, the planner counted the district's equality
-- as a second, independent condition of each join, expected a few hundred
-- cases of four hundred thousand, and walked the reference, status and
-- distribution one index probe at a time.

drop function fnAtivosNoSetorSemRegra(integer, integer, integer);

-- As before, with each case's current office and the sector it lies in (none
-- for a case never received).
create function fnAtivosNoSetorSemRegra(p_intMunicipioComarcaId integer, p_intVaraId integer,
                                        p_intSetorId integer)
    returns table (intProcessoId integer, intMunicipioComarcaId integer, strNumeroUnico text,
                   bolSegredoJustica text, intProcessoStatusId integer, intVaraId integer,
                   intMovimentoRemessaId integer, intMovimentoRecebimentoId integer, intCartorioId integer,
                   intSetorIdProcesso integer)
    language sql stable parallel safe
    as $$
select p.intProcessoId, p.intMunicipioComarcaId, p.strNumeroUnico::text, p.bolSegredoJustica::text,
       psh.intProcessoStatusId, d.intVaraId, pr.intMovimentoRemessaId, pr.intMovimentoRecebimentoId,
       d.intCartorioId, p.intSetorId
  from (select c.intProcessoId, c.intMunicipioComarcaId, c.strNumeroUnico, c.bolSegredoJustica, c.intSetorId,
               false as daSecretaria
          from tblProcesso c
         where c.intMunicipioComarcaId = p_intMunicipioComarcaId and c.intSetorId = p_intSetorId
        union all
        select c.intProcessoId, c.intMunicipioComarcaId, c.strNumeroUnico, c.bolSegredoJustica, c.intSetorId,
               true
          from tblProcesso c
         where c.intMunicipioComarcaId = p_intMunicipioComarcaId and c.intSetorId is null) p
  join tblProcessoReferencia pr on pr.intProcessoId = p.intProcessoId
                               and pr.intMunicipioComarcaId = p_intMunicipioComarcaId
  join tblProcessoStatusHistorico psh on psh.intProcessoStatusHistoricoId = pr.intProcessoStatusHistoricoId
                                      and psh.intMunicipioComarcaId = p_intMunicipioComarcaId
  join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId
                        and d.intMunicipioComarcaId = p_intMunicipioComarcaId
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

create or replace function fnProcessosAtivosNoSetor(p_intMunicipioComarcaId integer, p_intVaraId integer,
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
     where a.bolSegredoJustica <> 'S'
        or fnPodeVerSegredo(v_escopo, a.intMunicipioComarcaId, a.intCartorioId, a.intSetorIdProcesso);
end
$$;

create or replace function fnQuantidadeAtivosNoSetor(p_intMunicipioComarcaId integer, p_intVaraId integer,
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
     where a.bolSegredoJustica <> 'S'
        or fnPodeVerSegredo(v_escopo, a.intMunicipioComarcaId, a.intCartorioId, a.intSetorIdProcesso)
     group by a.intVaraId;
end
$$;

create or replace function fnProcessosAtivosNoCartorio(p_intMunicipioComarcaId integer, p_intCartorioId integer)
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
       and (p.bolSegredoJustica <> 'S'
            or fnPodeVerSegredo(v_escopo, p.intMunicipioComarcaId, d.intCartorioId, p.intSetorId))
       and h.intProcessoStatusId in (1, 2)
       and coalesce(r.intMovimentoRemessaId, 0) <= coalesce(r.intMovimentoRecebimentoId, 0)
     order by p.dtaAbertura desc;
end
$$;
