-- The flow reports: movements by court, receptions of the protocols, active
-- and idle cases, the last movement of each case, remittances to the police
-- station and the appeal court, and the cases lent in carga or vista.
-- Every function reads with the rights of its caller, so the secrecy of the
-- cases (row security on tblProcesso) holds as in the other reports.

-- ---------------------------------------------------------------- classification links

-- The class links of the old classification (tblClasseTipoAcao,
-- tblNaturezaClasse) come with the archiving migration; the lists here only
-- read them.

-- The natures each type of court judges.
create table if not exists tblNaturezaTipoVara (
    intNaturezaId integer not null references tblNatureza,
    intTipoVaraId integer not null references tblTipoVara,
    primary key (intNaturezaId, intTipoVaraId)
);

-- ---------------------------------------------------------------- movement-type tree

-- The type and every type below it. UNION drops the rows already reached,
-- so a parent chain that loops back ends instead of running for ever; a code
-- that is no type returns nothing.
create or replace function sp_arvore_movimento_cnj(p_intTipoMovimentoCNJId integer)
    returns table (id integer)
    language sql stable
    set search_path = public, pg_temp
    as $$
with recursive arvore (id) as (
    select t.intTipoMovimentoCNJId from tblTipoMovimentoCNJ t
     where t.intTipoMovimentoCNJId = p_intTipoMovimentoCNJId
    union
    select f.intTipoMovimentoCNJId
      from tblTipoMovimentoCNJ f
      join arvore a on f.intTipoMovimentoCNJPaiId = a.id
)
select id from arvore
$$;

-- ---------------------------------------------------------------- protocol receptions

-- Each case's last uncancelled movement in the period (from the start day's
-- 00:00 to the end of the end day), kept when it is a protocol movement of
-- the status asked and its sectors match: status 0 a reception, 1 a send,
-- 2 the reception of a case the origin sector sent. A NULL sector is any.
-- Both reception reports read this one selection, so they always agree.
create or replace function fnProtocoloUltimoMovimentoPeriodo(
    p_dtaInicial date, p_dtaFinal date, p_intSetorOrigemId integer, p_intSetorDestinoId integer,
    p_intStatus integer, p_intMunicipioComarcaId integer)
    returns table (intMovimentoId integer, intProcessoId integer, intSetorOrigemId integer,
                   intSetorDestinoId integer, dtaMovimento timestamp)
    language sql stable
    set search_path = public, pg_temp
    as $$
select u.intMovimentoId, u.intProcessoId, u.intSetorOrigemId, u.intSetorDestinoId, u.dtaMovimento
  from (select distinct on (m.intProcessoId)
               m.intMovimentoId, m.intProcessoId, m.intSetorOrigemId, m.intSetorDestinoId,
               m.dtaMovimento, m.intTipoMovimentoCNJId
          from tblMovimento m
         where m.intMunicipioComarcaId = p_intMunicipioComarcaId
           and m.bolCancelado = 'N'
           and m.dtaMovimento >= p_dtaInicial
           and m.dtaMovimento < p_dtaFinal + 1
         order by m.intProcessoId, m.intMovimentoId desc) u
  join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = u.intTipoMovimentoCNJId
 where p_intStatus in (0, 1, 2)
   and t.bolProtocolo = case p_intStatus when 1 then '1' else '2' end
   and (nullif(p_intSetorOrigemId, 0) is null or u.intSetorOrigemId = p_intSetorOrigemId)
   and (nullif(p_intSetorDestinoId, 0) is null or u.intSetorDestinoId = p_intSetorDestinoId)
$$;

-- The count of those cases per pair of sectors.
create or replace function sp_Relatorio_RecebimentoProcessosQuantitativo(
    p_dtaInicial date, p_dtaFinal date, p_intSetorOrigemId integer, p_intSetorDestinoId integer,
    p_intStatus integer, p_intMunicipioComarcaId integer)
    returns table (qtd bigint, strSetorOrigem text, strSetorDestino text)
    language sql stable
    set search_path = public, pg_temp
    as $$
select count(*), coalesce(so.strSetor, ''), coalesce(sd.strSetor, '')
  from fnProtocoloUltimoMovimentoPeriodo(p_dtaInicial, p_dtaFinal, p_intSetorOrigemId, p_intSetorDestinoId,
                                         p_intStatus, p_intMunicipioComarcaId) u
  join tblProcesso p on p.intProcessoId = u.intProcessoId and p.intMunicipioComarcaId = p_intMunicipioComarcaId
  left join tblSetor so on so.intSetorId = u.intSetorOrigemId
  left join tblSetor sd on sd.intSetorId = u.intSetorDestinoId
 group by so.strSetor, sd.strSetor
 order by 2, 3
$$;

-- ---------------------------------------------------------------- active cases

-- The active cases (status 1 or 2) of the district with the sector where
-- each file lies: none while it travels (sent and not yet received), else
-- the sector that last received it, else the sector of its registry office.
create or replace function fnProcessosAtivosLocalizados(p_intMunicipioComarcaId integer)
    returns table (intProcessoId integer, strNumeroUnico text, intProcessoStatusId integer,
                   strProcessoStatus text, intVaraId integer, strVara text, intSetorId integer,
                   intMovimentoRemessaId integer, intMovimentoRecebimentoId integer)
    language sql stable
    set search_path = public, pg_temp
    as $$
select p.intProcessoId, lpad(coalesce(p.strNumeroUnico, ''), 25, '0'), ps.intProcessoStatusId,
       ps.strProcessoStatus, d.intVaraId, v.strVara,
       case when coalesce(pr.intMovimentoRemessaId, 0) > coalesce(pr.intMovimentoRecebimentoId, 0) then null
            else coalesce(p.intSetorId,
                          (select min(ms.intSetorId) from tblMunicipioSetor ms
                            where ms.intMunicipioId = p_intMunicipioComarcaId
                              and ms.intCartorioId = d.intCartorioId))
       end,
       pr.intMovimentoRemessaId, pr.intMovimentoRecebimentoId
  from tblProcessoReferencia pr
  join tblProcesso p on p.intProcessoId = pr.intProcessoId and p.intMunicipioComarcaId = pr.intMunicipioComarcaId
  join tblProcessoStatusHistorico psh on psh.intProcessoStatusHistoricoId = pr.intProcessoStatusHistoricoId
                                      and psh.intMunicipioComarcaId = pr.intMunicipioComarcaId
  join tblProcessoStatus ps on ps.intProcessoStatusId = psh.intProcessoStatusId
  join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId
                        and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
  join tblVara v on v.intVaraId = d.intVaraId and v.intMunicipioComarcaId = d.intMunicipioComarcaId
 where pr.intMunicipioComarcaId = p_intMunicipioComarcaId
   and psh.intProcessoStatusId in (1, 2)
$$;

-- The detail lines ('A') or the counts ('S') of a set of located cases; the
-- counts go per court (p_bolPorSetor false) or per sector.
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
               (select string_agg(pa.strParte, ', ' order by pa.strParte)
                  from tblProcessoParte pp join tblParte pa on pa.intParteId = pp.intParteId
                 where pp.intProcessoId = a.intProcessoId and pp.intMunicipioComarcaId = p_intMunicipioComarcaId
                   and pp.bolParteExcluida = 'N' and pp.bolParteAutora = 'S')::text,
               (select string_agg(pa.strParte, ', ' order by pa.strParte)
                  from tblProcessoParte pp join tblParte pa on pa.intParteId = pp.intParteId
                 where pp.intProcessoId = a.intProcessoId and pp.intMunicipioComarcaId = p_intMunicipioComarcaId
                   and pp.bolParteExcluida = 'N' and pp.bolParteAutora = 'N')::text,
               a.intProcessoId, a.strVara, s.strSetor::text, null::bigint
          from fnProcessosAtivosLocalizados(p_intMunicipioComarcaId) a
          join tblSetor s on s.intSetorId = a.intSetorId
          left join tblMovimento mr on mr.intMovimentoId = a.intMovimentoRemessaId
                                   and mr.intMunicipioComarcaId = p_intMunicipioComarcaId
          left join tblMovimento mc on mc.intMovimentoId = a.intMovimentoRecebimentoId
                                   and mc.intMunicipioComarcaId = p_intMunicipioComarcaId
         where (p_intVaraId is null or a.intVaraId = p_intVaraId)
           and (coalesce(p_intSetorId, 0) <= 0 or a.intSetorId = p_intSetorId)
         order by case when p_bolPorSetor then s.strSetor else a.strVara end, a.strNumeroUnico;
    else
        return query
        select null::text, null::text, null::text, null::text, null::text, null::text, null::integer,
               case when p_bolPorSetor then null else a.strVara end,
               case when p_bolPorSetor then s.strSetor::text end, count(*)
          from fnProcessosAtivosLocalizados(p_intMunicipioComarcaId) a
          join tblSetor s on s.intSetorId = a.intSetorId
         where (p_intVaraId is null or a.intVaraId = p_intVaraId)
           and (coalesce(p_intSetorId, 0) <= 0 or a.intSetorId = p_intSetorId)
         group by 8, 9
         order by 8, 9;
    end if;
end
$$;

-- The active cases lying in a sector, of every court.
create or replace function sp_Relatorio_ProcessosAtivosnoSetor(p_intMunicipioComarcaId integer, p_intSetorId integer,
                                                               p_chrTipo text)
    returns table (strNumeroUnico text, strProcessoStatus text, dtaRemessaDDMMAAAA text,
                   dtaRecebimentoDDMMAAAA text, parteAtiva text, partePassiva text, intProcessoId integer,
                   strVara text, strSetor text, qtd bigint)
    language sql stable
    set search_path = public, pg_temp
    as $$
select * from fnRelatorioProcessosAtivos(p_intMunicipioComarcaId, null, coalesce(p_intSetorId, -1), p_chrTipo, false)
 where coalesce(p_intSetorId, 0) > 0
$$;

-- The active cases of a court, in one sector or (0) in every sector.
create or replace function sp_Relatorio_ProcessosAtivosdaVara(p_intMunicipioComarcaId integer, p_intVaraId integer,
                                                              p_intSetorId integer, p_chrTipo text)
    returns table (strNumeroUnico text, strProcessoStatus text, dtaRemessaDDMMAAAA text,
                   dtaRecebimentoDDMMAAAA text, parteAtiva text, partePassiva text, intProcessoId integer,
                   strVara text, strSetor text, qtd bigint)
    language sql stable
    set search_path = public, pg_temp
    as $$
select * from fnRelatorioProcessosAtivos(p_intMunicipioComarcaId, p_intVaraId, p_intSetorId, p_chrTipo, true)
 where p_intVaraId is not null
$$;

-- ---------------------------------------------------------------- last movement

-- Each case's last movement: the latest uncancelled movement of the CNJ
-- table or the latest movement of the old module, whichever is later (the
-- CNJ one on a tie). Days idle are whole days since it.
create or replace view viewUltimoMovimento with (security_invoker = true) as
select pr.intProcessoId,
       pr.intMunicipioComarcaId,
       d.intCartorioId,
       u.StrTipoMovimento,
       u.DtaMovimento,
       u.descMovimento,
       u.intTipoMovimentacaoId,
       u.tabelaOrigem,
       u.intSetorDestinoId,
       u.intDestinatarioId,
       floor(extract(epoch from (getdate() - u.DtaMovimento)) / 86400)::integer as intDiasParados
  from tblProcessoReferencia pr
  left join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId
                             and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
  cross join lateral (
      select *
        from (select coalesce(nullif(m.strTipoMovimento, ''), t.strTipoMovimentoCNJ)::text as StrTipoMovimento,
                     m.dtaMovimento as DtaMovimento, m.strMovimento::text as descMovimento,
                     m.intTipoMovimentoCNJId as intTipoMovimentacaoId, 'tblmovimento'::text as tabelaOrigem,
                     m.intSetorDestinoId, m.intDestinatarioId, 1 as ordem, m.intMovimentoId as id
                from tblMovimento m
                join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId
               where m.intProcessoId = pr.intProcessoId and m.intMunicipioComarcaId = pr.intMunicipioComarcaId
                 and m.bolCancelado = 'N'
               order by m.dtaMovimento desc, m.intMovimentoId desc
               limit 1) ultimo_cnj
      union all
      select *
        from (select tm.strTipoMovimentacao::text, a.dtaMovimentacao, a.strMovimentacao::text,
                     a.intTipoMovimentacaoId, 'tblmovimentacao'::text, null::integer, null::integer, 2,
                     a.intMovimentacaoId
                from tblMovimentacao a
                join tblTipoMovimentacao tm on tm.intTipoMovimentacaoId = a.intTipoMovimentacaoId
               where a.intProcessoId = pr.intProcessoId and a.intMunicipioComarcaId = pr.intMunicipioComarcaId
               order by a.dtaMovimentacao desc, a.intMovimentacaoId desc
               limit 1) ultimo_antigo
      order by 2 desc, 8
      limit 1) u;

-- The active cases of a court (NULL: every court) idle for at least the
-- given days; a case never moved counts from its distribution.
create or replace function sp_ProcessosAtivosParados(p_intVaraId integer, p_intMunicipioComarcaId integer,
                                                     p_diasParados integer)
    returns table (strVara text, strNumeroUnico text, intProcessoId integer, dtaMovimento text,
                   descMovimento text, DiasParados integer)
    language sql stable
    set search_path = public, pg_temp
    as $$
select x.strVara, x.strNumeroUnico, x.intProcessoId, fnData103(x.dta), x.descMovimento, x.dias
  from (select a.strVara, a.strNumeroUnico, a.intProcessoId,
               coalesce(u.DtaMovimento, d.dtaDistribuicao) as dta,
               replace(replace(coalesce(u.StrTipoMovimento, 'Distribuição'), chr(13), ''), chr(10), ' ') as descMovimento,
               floor(extract(epoch from (getdate() - coalesce(u.DtaMovimento, d.dtaDistribuicao))) / 86400)::integer as dias
          from fnProcessosAtivosLocalizados(p_intMunicipioComarcaId) a
          join tblProcessoReferencia pr on pr.intProcessoId = a.intProcessoId
                                       and pr.intMunicipioComarcaId = p_intMunicipioComarcaId
          join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId
                                and d.intMunicipioComarcaId = p_intMunicipioComarcaId
          left join viewUltimoMovimento u on u.intProcessoId = a.intProcessoId
                                         and u.intMunicipioComarcaId = p_intMunicipioComarcaId
         where (p_intVaraId is null or a.intVaraId = p_intVaraId)) x
 where x.dias >= greatest(coalesce(p_diasParados, 0), 0)
 order by x.strVara, x.dias desc, x.strNumeroUnico
$$;

-- ---------------------------------------------------------------- remittances

-- The cases of a registry office remitted in the period to the police
-- station ('D') or to the appeal court ('T') and not back yet: a CNJ send
-- (type 123) to one of the district's sectors of that kind after the case's
-- last CNJ reception, or, for cases never received in the CNJ table, an old
-- remittance (1113 / 1102) after the last old return (1214 / 1202). The
-- sectors are those whose name holds "delegacia" or "tribunal de justica",
-- ignoring case and accents. Cases archived or written off (6, 7, 8) never
-- show.
create or replace function sp_Relatorio_RemessaProcessos(p_intMunicipioComarcaId integer, p_intCartorioId integer,
                                                         p_dtaInicial date, p_dtaFinal date, p_chrDestino text)
    returns table (intProcessoId integer, dtaRemessa timestamp, dias integer, strMovimento text,
                   strNumeroUnico text)
    language sql stable
    set search_path = public, pg_temp
    as $$
with casos as (
    select pr.intProcessoId,
           lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico,
           coalesce((select max(r.intMovimentoId) from tblMovimento r
                      join tblTipoMovimentoCNJ rt on rt.intTipoMovimentoCNJId = r.intTipoMovimentoCNJId
                     where r.intProcessoId = pr.intProcessoId and r.intMunicipioComarcaId = pr.intMunicipioComarcaId
                       and rt.bolProtocolo = '2'), 0) as ultimoRecebimento
      from tblProcessoReferencia pr
      join tblProcesso p on p.intProcessoId = pr.intProcessoId and p.intMunicipioComarcaId = pr.intMunicipioComarcaId
      join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId
                            and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
      join tblProcessoStatusHistorico psh on psh.intProcessoStatusHistoricoId = pr.intProcessoStatusHistoricoId
                                          and psh.intMunicipioComarcaId = pr.intMunicipioComarcaId
     where pr.intMunicipioComarcaId = p_intMunicipioComarcaId
       and d.intCartorioId = p_intCartorioId
       and psh.intProcessoStatusId not in (6, 7, 8)
),
setores as (
    select s.intSetorId
      from tblSetor s
      join tblMunicipioSetor ms on ms.intSetorId = s.intSetorId and ms.intMunicipioId = p_intMunicipioComarcaId
     where fnNormalizarNome(s.strSetor) like
           case upper(p_chrDestino) when 'D' then '%DELEGACIA%' when 'T' then '%TRIBUNAL DE JUSTICA%' end
)
select c.intProcessoId, m.dtaMovimento, (current_date - m.dtaMovimento::date)::integer, m.strMovimento::text,
       c.strNumeroUnico
  from casos c
  join tblMovimento m on m.intProcessoId = c.intProcessoId and m.intMunicipioComarcaId = p_intMunicipioComarcaId
 where m.intTipoMovimentoCNJId = 123
   and m.bolCancelado = 'N'
   and m.intSetorDestinoId in (select intSetorId from setores)
   and m.intMovimentoId > c.ultimoRecebimento
   and m.dtaMovimento >= p_dtaInicial and m.dtaMovimento < p_dtaFinal + 1
union all
select c.intProcessoId, a.dtaMovimentacao, (current_date - a.dtaMovimentacao::date)::integer,
       a.strMovimentacao::text, c.strNumeroUnico
  from casos c
  join tblMovimentacao a on a.intProcessoId = c.intProcessoId and a.intMunicipioComarcaId = p_intMunicipioComarcaId
 where a.intTipoMovimentacaoId = case upper(p_chrDestino) when 'D' then 1113 when 'T' then 1102 end
   and c.ultimoRecebimento = 0
   and a.intMovimentacaoId > coalesce((select max(v.intMovimentacaoId) from tblMovimentacao v
                                        where v.intProcessoId = c.intProcessoId
                                          and v.intMunicipioComarcaId = p_intMunicipioComarcaId
                                          and v.intTipoMovimentacaoId =
                                              case upper(p_chrDestino) when 'D' then 1214 else 1202 end), 0)
   and a.dtaMovimentacao >= p_dtaInicial and a.dtaMovimentacao < p_dtaFinal + 1
 order by 2 desc
$$;

-- ---------------------------------------------------------------- carga and vista

-- The cases of a registry office still out in carga or vista: the latest
-- movement of type 493 is uncancelled and no protocol return (bolProtocolo
-- 2) came after it; the case is in status 1, 2 or 3. Every filter is
-- optional (NULL); days out counts whole days.
create or replace function sp_Relatorio_ProcessosCargaVista(
    p_intMunicipioComarcaId integer, p_intCartorioId integer, p_dtaInicial date, p_dtaFinal date,
    p_intDestinatarioId integer, p_intCompetenciaId integer, p_intNaturezaId integer, p_intClasseCNJId integer,
    p_intTipoAcaoId integer, p_intDias integer)
    returns table (intVaraId integer, intProcessoId integer, dtaMovimento text, intDestinatarioId integer,
                   strNumeroUnico text, strDestinatario text, IntDiasVista integer, strCompetencia text,
                   strClasseCNJ text, strTipoMovimento text, observacao text)
    language sql stable
    set search_path = public, pg_temp
    as $$
select x.intVaraId, x.intProcessoId, fnData103(x.dta), x.intDestinatarioId, x.strNumeroUnico, x.strDestinatario,
       x.dias, x.strCompetencia, x.strClasseCNJ, x.strTipoMovimento, x.observacao
  from (select d.intVaraId, p.intProcessoId, m.dtaMovimento as dta, m.intDestinatarioId,
               lpad(coalesce(p.strNumeroUnico, ''), 25, '0') as strNumeroUnico, de.strDestinatario::text,
               floor(extract(epoch from (getdate() - m.dtaMovimento)) / 86400)::integer as dias,
               coalesce(comp.strCompetencia, nat.strNatureza)::text as strCompetencia,
               coalesce(clas.strClasseCNJ, ta.strTipoAcao)::text as strClasseCNJ,
               coalesce(nullif(m.strTipoMovimento, ''), t.strTipoMovimentoCNJ)::text as strTipoMovimento,
               m.strMovimento::text as observacao
          from tblProcessoReferencia pr
          join tblProcesso p on p.intProcessoId = pr.intProcessoId and p.intMunicipioComarcaId = pr.intMunicipioComarcaId
          join tblDistribuicao d on d.intDistribuicaoId = pr.intDistribuicaoId
                                and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
          join tblProcessoStatusHistorico psh on psh.intProcessoStatusHistoricoId = pr.intProcessoStatusHistoricoId
                                              and psh.intMunicipioComarcaId = pr.intMunicipioComarcaId
          cross join lateral (
              select c.* from tblMovimento c
               where c.intProcessoId = pr.intProcessoId and c.intMunicipioComarcaId = pr.intMunicipioComarcaId
                 and c.intTipoMovimentoCNJId = 493
               order by c.dtaMovimento desc, c.intMovimentoId desc
               limit 1) m
          join tblTipoMovimentoCNJ t on t.intTipoMovimentoCNJId = m.intTipoMovimentoCNJId
          join tblDestinatario de on de.intDestinatarioId = m.intDestinatarioId
          left join tblCompetencia comp on comp.intCompetenciaId = p.intCompetenciaId
          left join tblNatureza nat on nat.intNaturezaId = p.intNaturezaId
          left join tblClasseCNJ clas on clas.intClasseCNJId = p.intClasseCNJId
          left join tblTipoAcao ta on ta.intTipoAcaoId = p.intTipoAcaoId
         where pr.intMunicipioComarcaId = p_intMunicipioComarcaId
           and d.intCartorioId = p_intCartorioId
           and psh.intProcessoStatusId in (1, 2, 3)
           and m.bolCancelado = 'N'
           and not exists (select from tblMovimento r
                             join tblTipoMovimentoCNJ rt on rt.intTipoMovimentoCNJId = r.intTipoMovimentoCNJId
                            where r.intProcessoId = pr.intProcessoId
                              and r.intMunicipioComarcaId = pr.intMunicipioComarcaId
                              and rt.bolProtocolo = '2'
                              and (r.dtaMovimento > m.dtaMovimento
                                   or (r.dtaMovimento = m.dtaMovimento and r.intMovimentoId > m.intMovimentoId)))
           and (p_intDestinatarioId is null or m.intDestinatarioId = p_intDestinatarioId)
           and (p_dtaInicial is null or m.dtaMovimento >= p_dtaInicial)
           and (p_dtaFinal is null or m.dtaMovimento < p_dtaFinal + 1)
           and (p_intCompetenciaId is null or p.intCompetenciaId = p_intCompetenciaId)
           and (p_intNaturezaId is null or p.intNaturezaId = p_intNaturezaId)
           and (p_intClasseCNJId is null or p.intClasseCNJId = p_intClasseCNJId)
           and (p_intTipoAcaoId is null or p.intTipoAcaoId = p_intTipoAcaoId)) x
 where coalesce(p_intDias, 0) <= 0 or x.dias >= p_intDias
 order by x.intDestinatarioId, x.dias desc, x.strNumeroUnico
$$;

-- ---------------------------------------------------------------- rights

revoke execute on function sp_arvore_movimento_cnj(integer),
    fnProtocoloUltimoMovimentoPeriodo(date, date, integer, integer, integer, integer),
    sp_Relatorio_RecebimentoProcessosQuantitativo(date, date, integer, integer, integer, integer),
    fnProcessosAtivosLocalizados(integer),
    fnRelatorioProcessosAtivos(integer, integer, integer, text, boolean),
    sp_Relatorio_ProcessosAtivosnoSetor(integer, integer, text),
    sp_Relatorio_ProcessosAtivosdaVara(integer, integer, integer, text),
    sp_ProcessosAtivosParados(integer, integer, integer),
    sp_Relatorio_RemessaProcessos(integer, integer, date, date, text),
    sp_Relatorio_ProcessosCargaVista(integer, integer, date, date, integer, integer, integer, integer, integer,
                                     integer)
    from public;

-- The movements report (secretariat, magistrate, distribution) and the
-- last-movement report (secretariat) walk the type tree.
grant execute on function sp_arvore_movimento_cnj(integer) to "rolCartorio", "rolMagistrado", "rolDistribuicao";
grant select on tblNaturezaTipoVara, tblClasseTipoAcao, tblNaturezaClasse
    to "rolCartorio", "rolMagistrado", "rolDistribuicao";

-- The reception reports: the quantitative one from the secretariat and the
-- support sectors, the relation from the support sectors.
grant execute on function fnProtocoloUltimoMovimentoPeriodo(date, date, integer, integer, integer, integer),
    sp_Relatorio_RecebimentoProcessosQuantitativo(date, date, integer, integer, integer, integer)
    to "rolCartorio", "rolContadoria", "rolPartJudicial", "rolAvalJudicial", "rolPsicossocial";

-- Active cases of the sector (support sectors and distribution), of the
-- court (secretariat), idle cases (secretariat).
grant execute on function fnProcessosAtivosLocalizados(integer),
    fnRelatorioProcessosAtivos(integer, integer, integer, text, boolean)
    to "rolCartorio", "rolContadoria", "rolDistribuicao", "rolPartJudicial", "rolAvalJudicial", "rolPsicossocial";
grant execute on function sp_Relatorio_ProcessosAtivosnoSetor(integer, integer, text)
    to "rolContadoria", "rolDistribuicao", "rolPartJudicial", "rolAvalJudicial", "rolPsicossocial";
grant execute on function sp_Relatorio_ProcessosAtivosdaVara(integer, integer, integer, text),
    sp_ProcessosAtivosParados(integer, integer, integer)
    to "rolCartorio";
grant select on viewUltimoMovimento to "rolCartorio";

-- Remittances (secretariat); carga and vista (secretariat and magistrate).
grant execute on function sp_Relatorio_RemessaProcessos(integer, integer, date, date, text) to "rolCartorio";
grant execute on function sp_Relatorio_ProcessosCargaVista(integer, integer, date, date, integer, integer, integer,
                                                           integer, integer, integer)
    to "rolCartorio", "rolMagistrado";
