-- Conclusions received in the judge's office and back in the secretariat,
-- archiving and unarchiving a case, the status codes they test, the parties
-- of a case as one text, and the links from natures to action types that the
-- conclusos report filters by.
--
-- The writers here follow the lock order of the movement routines: the rows
-- of tblProcesso they touch, in ascending case id, before anything else.

-- ---------------------------------------------------------------- status codes

-- Every code the status functions test; a court that named one already keeps
-- its name.
insert into tblProcessoStatus (intProcessoStatusId, strProcessoStatus) values
    (1, 'Tramitando'),
    (2, 'Reativado'),
    (3, 'Suspenso'),
    (4, 'Extinto'),
    (5, 'Distribuição Cancelada'),
    (6, 'Arquivado Provisoriamente'),
    (7, 'Baixado'),
    (8, 'Arquivado Definitivamente')
on conflict do nothing;

-- What an archiving recorded besides the code: its phase and whether the
-- case went out by an automatic write-off.
alter table tblProcessoStatusHistorico
    add column if not exists intFase integer,
    add column if not exists bolBaixaAutomatica char(1) check (bolBaixaAutomatica in ('S', 'N'));

-- Set when a case was archived while a slip of its costs was still open.
alter table tblProcesso
    add column if not exists bolBaixadoComCustasPendente char(1) not null default 'N'
        check (bolBaixadoComCustasPendente in ('S', 'N'));

-- ---------------------------------------------------------------- natures and action types

-- The old classification: a class groups action types and belongs to natures.
create table if not exists tblClasse (
    intClasseId integer primary key,
    strClasse varchar(200) not null
);
create table if not exists tblClasseTipoAcao (
    intClasseId integer not null references tblClasse,
    intTipoAcaoId integer not null references tblTipoAcao,
    primary key (intClasseId, intTipoAcaoId)
);
create index if not exists tblClasseTipoAcao_tipoacao on tblClasseTipoAcao (intTipoAcaoId);
create table if not exists tblNaturezaClasse (
    intNaturezaId integer not null references tblNatureza,
    intClasseId integer not null references tblClasse,
    primary key (intNaturezaId, intClasseId)
);
create index if not exists tblNaturezaClasse_classe on tblNaturezaClasse (intClasseId);

-- ---------------------------------------------------------------- parties as one text

-- The names of a case's parties on one side ('A' active, 'P' passive), in
-- the order they were linked, excluded ones left out. It runs with the
-- caller's rights, so a party the caller may not see stays out.
create or replace function fnpartesprocesso(p_intMunicipioComarcaId integer, p_intProcessoId integer,
                                            p_polo text)
    returns text
    language sql stable
    set search_path = public, pg_temp
    as $$
    select string_agg(pa.strParte, ', ' order by pp.intProcessoParteId)
      from tblProcessoParte pp
      join tblParte pa on pa.intParteId = pp.intParteId
      join tblTipoParticipacao tp on tp.intTipoParticipacaoId = pp.intTipoParticipacaoId
     where pp.intMunicipioComarcaId = p_intMunicipioComarcaId
       and pp.intProcessoId = p_intProcessoId
       and pp.bolParteExcluida = 'N'
       and tp.bolAtivoPassivo = upper(p_polo)
    $$;

-- ---------------------------------------------------------------- receiving conclusions

-- Receives the chosen conclusions of the district: step 1 in the judge's
-- office (only a magistrate's profile), step 4 back in the secretariat.
-- Each row is stamped only when it still waits for that step, and the
-- step's movement loses its "(pendente)" in the same transaction. Answers
-- one row per conclusion asked for that belongs to the district, with
-- bolRecebido 'S' when this call received it and 'N' when it was not
-- waiting for the step (still with the judge, received already, finished).
create or replace function sp_ReceberProcessosConclusos(
    p_ids integer[], p_intMunicipioComarcaId integer, p_intPerfilRecebimento integer, p_intUsuarioId integer)
    returns table (intProtocoloProcessoConclusoId integer, intProcessoId integer, bolRecebido char(1))
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_sessao record;
    v_papel text := current_setting('role', true);
    v_recebidos integer[];
begin
    if coalesce(p_intPerfilRecebimento, 0) not in (1, 4) then
        raise exception 'Recebimento inválido.' using errcode = '22023';
    end if;
    select s.intPerfilId, s.intSetorId into v_sessao
      from fnPerfilSessaoMovimento(p_intMunicipioComarcaId, p_intUsuarioId) s;
    if v_sessao.intPerfilId is null then
        raise exception 'Usuário ou setor da sessão não reconhecido.' using errcode = '42501';
    end if;
    if p_intPerfilRecebimento = 1 and not pg_has_role(v_papel, 'rolMagistrado', 'MEMBER') then
        raise exception 'Somente o gabinete do juiz recebe processos conclusos.' using errcode = '42501';
    end if;

    -- The cases of the conclusions, in the shared order.
    perform 1 from tblProcesso p
     where p.intMunicipioComarcaId = p_intMunicipioComarcaId
       and p.intProcessoId in (select c.intProcessoId from tblProtocoloProcessoConcluso c
                                where c.intMunicipioComarcaId = p_intMunicipioComarcaId
                                  and c.intProtocoloProcessoConclusoId = any (p_ids))
     order by p.intProcessoId
       for update;

    if p_intPerfilRecebimento = 1 then
        with r as (
            update tblProtocoloProcessoConcluso c
               set dtaConclusoRecebimento = clock_timestamp()
             where c.intMunicipioComarcaId = p_intMunicipioComarcaId
               and c.intProtocoloProcessoConclusoId = any (p_ids)
               and c.dtaConclusoRecebimento is null and c.bolFinalizado = 'N'
            returning c.intProtocoloProcessoConclusoId as id)
        select array_agg(r.id) into v_recebidos from r;
        update tblMovimento m
           set strTipoMovimento = rtrim(replace(m.strTipoMovimento, '(pendente)', ''))
         where m.intMunicipioComarcaId = p_intMunicipioComarcaId
           and m.intMovimentoId in (select c.intConclusoMovimentoId from tblProtocoloProcessoConcluso c
                                     where c.intProtocoloProcessoConclusoId = any (v_recebidos));
    else
        with r as (
            update tblProtocoloProcessoConcluso c
               set dtaMagistradoRecebimento = clock_timestamp(), bolFinalizado = 'S'
             where c.intMunicipioComarcaId = p_intMunicipioComarcaId
               and c.intProtocoloProcessoConclusoId = any (p_ids)
               and c.dtaConcluso is not null and c.dtaConclusoRecebimento is not null
               and c.dtaMagistrado is not null and c.dtaMagistradoRecebimento is null
               and c.bolFinalizado = 'N'
            returning c.intProtocoloProcessoConclusoId as id)
        select array_agg(r.id) into v_recebidos from r;
        update tblMovimento m
           set strTipoMovimento = rtrim(replace(m.strTipoMovimento, '(pendente)', ''))
         where m.intMunicipioComarcaId = p_intMunicipioComarcaId
           and m.intMovimentoId in (select c.intMagistradoMovimentoId from tblProtocoloProcessoConcluso c
                                     where c.intProtocoloProcessoConclusoId = any (v_recebidos));
    end if;

    return query
        select c.intProtocoloProcessoConclusoId, c.intProcessoId,
               (case when c.intProtocoloProcessoConclusoId = any (coalesce(v_recebidos, '{}')) then 'S'
                     else 'N' end)::char(1)
          from tblProtocoloProcessoConcluso c
         where c.intMunicipioComarcaId = p_intMunicipioComarcaId
           and c.intProtocoloProcessoConclusoId = any (p_ids)
         order by c.intProtocoloProcessoConclusoId;
end
$$;

-- ---------------------------------------------------------------- archiving

-- Whether a case is with the judge: a conclusion of its district still open
-- and not yet returned by the magistrate's movement, or not yet received by
-- the office.
create or replace function fnProcessoConclusoJuiz(p_intMunicipioComarcaId integer, p_intProcessoId integer)
    returns boolean
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select exists (select from tblProtocoloProcessoConcluso c
                    where c.intMunicipioComarcaId = p_intMunicipioComarcaId
                      and c.intProcessoId = p_intProcessoId
                      and c.bolFinalizado = 'N'
                      and (c.dtaConclusoRecebimento is null or c.dtaMagistrado is null))
    $$;

-- Whether one of the case's cost rows refers to a slip still open.
create or replace function fnProcessoCustasPendentes(p_intMunicipioComarcaId integer, p_intProcessoId integer)
    returns boolean
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select exists (select from tblCustas c
                     join tblBoleto b on b.intBoletoId = c.intBoletoId
                                     and b.intMunicipioComarcaId = c.intMunicipioComarcaId
                    where c.intMunicipioComarcaId = p_intMunicipioComarcaId
                      and c.intProcessoId = p_intProcessoId
                      and b.intBoletoStatusId = 1)
    $$;

-- Archives one case definitively (status 8, movement 246) or provisionally
-- (6, 245), under the case's lock: a status entry carrying the phase and
-- the automatic write-off flag, the movement with the judge and the
-- justification, the appending links ended and the pending-costs mark.
-- Every refusal of the archive form holds here too, for every caller:
-- the state (4, 6, 7, 8), a conclusion with the judge, a case in transit,
-- a case outside the session's sector or in the distribution (205), an
-- open slip not confirmed with 'S'. Answers interro 0 and the message, or
-- the refusal's number and text; a refusal writes nothing.
create or replace function SP_ArquivarProcesso(
    intProcessoId integer, intMunicipioComarcaId integer, Status integer, Juiz integer, tipomovimento integer,
    strMotivo text, bolIsentaCustas text, fase integer, intUsuarioId integer, BolBaixadoComCustasPendente text,
    bolBaixaAutomatica text, bolMostraSelect text)
    returns table (interro integer, msg text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := SP_ArquivarProcesso.intMunicipioComarcaId;
    v_caso constant integer := SP_ArquivarProcesso.intProcessoId;
    v_usuario constant integer := SP_ArquivarProcesso.intUsuarioId;
    v_sessao record;
    v_processo record;
    v_status record;
    v_ref record;
    v_historico integer;
begin
    if Status not in (6, 8) or tipomovimento is distinct from (case when Status = 8 then 246 else 245 end) then
        return query select 1, 'Tipo de arquivamento inválido.'::text;
        return;
    end if;
    if coalesce(btrim(strMotivo), '') = '' then
        return query select 2, 'Informe a justificativa'::text;
        return;
    end if;
    select s.intPerfilId, s.intSetorId into v_sessao from fnPerfilSessaoMovimento(v_comarca, v_usuario) s;
    if v_sessao.intPerfilId is null then
        return query select 3, 'Usuário ou setor da sessão não reconhecido.'::text;
        return;
    end if;

    select p.intProcessoId, p.strNumeroUnico, p.intSetorId into v_processo
      from tblProcesso p
     where p.intProcessoId = v_caso and p.intMunicipioComarcaId = v_comarca
       for update;
    if v_processo.intProcessoId is null then
        return query select 4, 'Processo não encontrado.'::text;
        return;
    end if;

    select s.intProcessoStatusId, s.strProcessoStatus into v_status
      from tblProcessoStatus s
     where s.intProcessoStatusId = fnStatusAtualProcesso(v_comarca, v_caso);
    if v_status.intProcessoStatusId in (4, 6, 7, 8) then
        return query select 5, 'O processo já se encontra ' || v_status.strProcessoStatus;
        return;
    end if;
    if fnProcessoConclusoJuiz(v_comarca, v_caso) then
        return query select 6, 'O processo nº ' || coalesce(v_processo.strNumeroUnico, v_caso::text)
                               || ' está concluso ao juiz.  ' || chr(10)
                               || 'Por favor, solicite ao juiz que movimente o processo antes de tentar '
                               || 'arquivá-lo/baixá-lo.';
        return;
    end if;
    select r.intMovimentoRemessaId, r.intMovimentoRecebimentoId into v_ref
      from tblProcessoReferencia r
     where r.intProcessoId = v_caso and r.intMunicipioComarcaId = v_comarca;
    if coalesce(v_ref.intMovimentoRemessaId, 0) > coalesce(v_ref.intMovimentoRecebimentoId, 0) then
        return query select 7, 'O processo nº ' || coalesce(v_processo.strNumeroUnico, v_caso::text)
                               || ' Não encontra-se disponível para arquivamento.  ' || chr(10)
                               || 'Por favor, Verifique últimas remessa e recebimento.';
        return;
    end if;
    if v_processo.intSetorId = 205 then
        return query select 8, 'ATENÇÃO: O processo informado está na distribuição  e não pode ser arquivado'::text;
        return;
    end if;
    if v_processo.intSetorId is distinct from v_sessao.intSetorId then
        return query select 9, 'O processo não se encontra no seu setor e não pode ser arquivado.'::text;
        return;
    end if;
    if fnProcessoCustasPendentes(v_comarca, v_caso) and coalesce(BolBaixadoComCustasPendente, 'N') <> 'S' then
        return query select 10,
            'As custas judiciais devem ser pagas ou canceladas antes do processo ser arquivado'::text;
        return;
    end if;

    v_historico := fnGravarStatusProcesso(v_comarca, v_caso, Status, v_usuario);
    update tblProcessoStatusHistorico h
       set intFase = SP_ArquivarProcesso.fase,
           bolBaixaAutomatica = case when SP_ArquivarProcesso.bolBaixaAutomatica = 'S' then 'S' else 'N' end
     where h.intProcessoStatusHistoricoId = v_historico and h.intMunicipioComarcaId = v_comarca;
    perform fnGravarMovimento(v_comarca, v_caso, tipomovimento, strMotivo, v_usuario, null, null,
                              nullif(Juiz, 0), null, null,
                              jsonb_build_object('bolIsentaCustas',
                                                 case when bolIsentaCustas = 'S' then 'S' else 'N' end));
    delete from tblProcessoApenso a
     where a.intMunicipioComarcaId = v_comarca
       and (a.intProcessoPrincipalId = v_caso or a.intProcessoApensadoId = v_caso);
    update tblProcesso p
       set bolBaixadoComCustasPendente = case when SP_ArquivarProcesso.BolBaixadoComCustasPendente = 'S'
                                                   and fnProcessoCustasPendentes(v_comarca, v_caso)
                                              then 'S' else 'N' end
     where p.intProcessoId = v_caso and p.intMunicipioComarcaId = v_comarca;
    return query select 0, 'Operação feita com sucesso'::text;
end
$$;

-- Reopens a provisionally archived case under its lock: the status it held
-- before the archiving comes back as a new entry, with movement 893.
create or replace function SP_DesarquivarProcesso(
    intProcessoId integer, intMunicipioComarcaId integer, Juiz integer, strMotivo text, bolIsentaCustas text,
    intUsuarioId integer, bolMostraSelect text)
    returns table (interro integer, msg text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_comarca constant integer := SP_DesarquivarProcesso.intMunicipioComarcaId;
    v_caso constant integer := SP_DesarquivarProcesso.intProcessoId;
    v_usuario constant integer := SP_DesarquivarProcesso.intUsuarioId;
    v_sessao record;
    v_atual integer;
    v_anterior integer;
begin
    if coalesce(btrim(strMotivo), '') = '' then
        return query select 2, 'Informe a justificativa'::text;
        return;
    end if;
    select s.intPerfilId into v_sessao from fnPerfilSessaoMovimento(v_comarca, v_usuario) s;
    if v_sessao.intPerfilId is null then
        return query select 3, 'Usuário ou setor da sessão não reconhecido.'::text;
        return;
    end if;
    perform 1 from tblProcesso p
     where p.intProcessoId = v_caso and p.intMunicipioComarcaId = v_comarca
       for update;
    if not found then
        return query select 4, 'Processo não encontrado.'::text;
        return;
    end if;
    if fnStatusAtualProcesso(v_comarca, v_caso) <> 6 then
        return query select 5, 'Este processo não se encontra arquivado provisoriamente'::text;
        return;
    end if;

    -- The entry before the current one; a case archived with no history
    -- before it goes back to the first state.
    select h.intProcessoStatusId into v_anterior
      from tblProcessoStatusHistorico h
      join tblProcessoReferencia r on r.intProcessoId = h.intProcessoId
                                  and r.intMunicipioComarcaId = h.intMunicipioComarcaId
      join tblProcessoStatusHistorico a on a.intProcessoStatusHistoricoId = r.intProcessoStatusHistoricoId
                                       and a.intMunicipioComarcaId = r.intMunicipioComarcaId
     where h.intProcessoId = v_caso and h.intMunicipioComarcaId = v_comarca
       and (h.dtaProcessoStatusHistorico, h.intProcessoStatusHistoricoId)
           < (a.dtaProcessoStatusHistorico, a.intProcessoStatusHistoricoId)
     order by h.dtaProcessoStatusHistorico desc, h.intProcessoStatusHistoricoId desc
     limit 1;
    v_atual := coalesce(v_anterior, 1);

    perform fnGravarStatusProcesso(v_comarca, v_caso, v_atual, v_usuario);
    perform fnGravarMovimento(v_comarca, v_caso, 893, strMotivo, v_usuario, null, null, nullif(Juiz, 0), null,
                              null, jsonb_build_object('bolIsentaCustas',
                                                       case when bolIsentaCustas = 'S' then 'S' else 'N' end));
    return query select 0, 'Operação feita com sucesso'::text;
end
$$;

-- ---------------------------------------------------------------- rights

revoke execute on function fnProcessoConclusoJuiz(integer, integer), fnProcessoCustasPendentes(integer, integer),
    fnpartesprocesso(integer, integer, text),
    sp_ReceberProcessosConclusos(integer[], integer, integer, integer),
    SP_ArquivarProcesso(integer, integer, integer, integer, integer, text, text, integer, integer, text, text, text),
    SP_DesarquivarProcesso(integer, integer, integer, text, text, integer, text) from public;
grant execute on function sp_ReceberProcessosConclusos(integer[], integer, integer, integer)
    to "rolCartorio", "rolMagistrado";
grant execute on function
    SP_ArquivarProcesso(integer, integer, integer, integer, integer, text, text, integer, integer, text, text, text)
    to "rolCartorio", "rolMagistrado", "rolCentralInquerito", "rolDistribuicaoExterna";
grant execute on function SP_DesarquivarProcesso(integer, integer, integer, text, text, integer, text)
    to "rolCartorio", "rolMagistrado", "rolCentralInquerito";
-- The archive form checks the case before it asks anything; both answer
-- only yes or no about one case.
grant execute on function fnProcessoConclusoJuiz(integer, integer), fnProcessoCustasPendentes(integer, integer)
    to "rolCartorio", "rolMagistrado", "rolCentralInquerito", "rolDistribuicaoExterna";
grant select on tblProtocoloProcessoConcluso to "rolCentralInquerito";
-- The conclusos report's filter.
grant select on tblClasse, tblClasseTipoAcao, tblNaturezaClasse to "rolCartorio", "rolMagistrado";
grant execute on function fnpartesprocesso(integer, integer, text) to "rolCartorio", "rolMagistrado";
