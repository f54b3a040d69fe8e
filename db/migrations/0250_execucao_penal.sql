-- The penal-execution court: its reference tables, the convicts, the
-- execution cases with their cases of origin, movements, articles,
-- appended cases and sentence calculations, and the views its choosers,
-- summary and headers read.
--
-- An execution case is secret when one of its cases of origin registered in
-- this system is secret (tblProcesso.bolSegredoJustica = 'S'): the flag is
-- copied onto the execution case (bolSegredoJustica) by triggers, so that
-- the policy of an open case costs one comparison, and a secret one is
-- there for a session exactly when each of its secret origins is, by the
-- rule of fnPodeVerSegredoProcesso. What hangs from an execution case is
-- there when the case is.

-- ---------------------------------------------------------------- reference tables

create table tblCrime (
    intCrimeId integer primary key,
    strCrime varchar(200) not null
);

create table tblRegimePena (
    intRegimePenaId integer primary key,
    strRegimePena varchar(100) not null
);

create table tblApenadoStatus (
    intApenadoStatusId integer primary key,
    strApenadoStatus varchar(100) not null
);

-- bolStatusFinalizacao: 'S' an archived case, 'N' a running one.
create table tblProcessoVECStatus (
    intProcessoVECStatusId integer primary key,
    strProcessoVECStatus varchar(100) not null,
    bolStatusFinalizacao char(1) not null default 'N' check (bolStatusFinalizacao in ('S', 'N'))
);

create table tblLocalCumprimentoPena (
    intLocalCumprimentoPenaId integer primary key,
    strLocalCumprimentoPena varchar(200) not null,
    intMunicipioId integer references tblMunicipio
);

-- The kinds of movement of convicts and execution cases; each flag 'S' or 'N'.
create table tblTipoMovimentacaoVEC (
    intTipoMovimentacaoVECId integer primary key,
    strTipoMovimentacaoVEC varchar(200) not null,
    bolCapturado char(1) not null default 'N' check (bolCapturado in ('S', 'N')),
    bolForagido char(1) not null default 'N' check (bolForagido in ('S', 'N')),
    bolPrisaoDomiciliar char(1) not null default 'N' check (bolPrisaoDomiciliar in ('S', 'N')),
    bolLivramentoCondicional char(1) not null default 'N' check (bolLivramentoCondicional in ('S', 'N')),
    bolRemicao char(1) not null default 'N' check (bolRemicao in ('S', 'N')),
    bolPerdaRemicao char(1) not null default 'N' check (bolPerdaRemicao in ('S', 'N')),
    bolRegimePena char(1) not null default 'N' check (bolRegimePena in ('S', 'N')),
    bolPeriodo char(1) not null default 'N' check (bolPeriodo in ('S', 'N')),
    bolArquivadoUnificacao char(1) not null default 'N' check (bolArquivadoUnificacao in ('S', 'N')),
    bolArquivadoExtincao char(1) not null default 'N' check (bolArquivadoExtincao in ('S', 'N')),
    bolAutomatico char(1) not null default 'N' check (bolAutomatico in ('S', 'N')),
    bolApenado char(1) not null default 'N' check (bolApenado in ('S', 'N')),
    bolLocal char(1) not null default 'N' check (bolLocal in ('S', 'N')),
    bolSaida char(1) not null default 'N' check (bolSaida in ('S', 'N')),
    bolData char(1) not null default 'N' check (bolData in ('S', 'N'))
);

create table tblTipoApensoVEC (
    intTipoApensoVECId integer primary key,
    strTipoApensoVEC varchar(100) not null
);

-- ---------------------------------------------------------------- the convicts

-- One row per convict; bolSexo M/F, bolEscolaridade and bolEstadoCivil hold
-- the codes the screens decode.
create table tblApenado (
    intApenadoId integer primary key,
    intMunicipioComarcaId integer not null references tblMunicipio,
    strApenado varchar(200) not null,
    strPai varchar(200),
    strMae varchar(200),
    strCPF varchar(14),
    strRG varchar(30),
    dtaDataNascimento timestamp,
    strVulgo varchar(200),
    strEnderecoResidencial varchar(300),
    strProfissao varchar(100),
    bolSexo char(1) check (bolSexo in ('M', 'F')),
    bolEscolaridade varchar(2),
    bolEstadoCivil char(1),
    intApenadoStatusId integer references tblApenadoStatus,
    intRegimePenaId integer references tblRegimePena,
    intLocalCumprimentoPenaId integer references tblLocalCumprimentoPena,
    dtaInicioPena timestamp,
    dtaTerminoPena timestamp,
    intPenaAno integer,
    intPenaMes integer,
    intPenaDia integer,
    intPenaEmDias integer,
    dtaSoltura timestamp,
    intDiasMulta integer,
    intDiasRemidos integer,
    intDiasForagido integer,
    intDiasSursis integer,
    intDiasNaoCumpridos integer
);
create index tblApenado_nome on tblApenado (fnNormalizarNome(strApenado) text_pattern_ops);
create index tblApenado_nome_trgm on tblApenado using gin (fnNormalizarNome(strApenado) gin_trgm_ops);

-- ---------------------------------------------------------------- the execution cases

create table tblProcessoVEC (
    intProcessoVECId integer not null,
    intMunicipioComarcaId integer not null references tblMunicipio,
    strNumeroProcessoVEC varchar(20) not null,
    dtaProcessoVEC timestamp not null default now(),
    intApenadoId integer references tblApenado,
    intSeqApenado integer,
    intParteId integer references tblParte,
    strVulgo varchar(200),
    intCrimeId integer references tblCrime,
    intRegimePenaId integer references tblRegimePena,
    intProcessoVECStatusId integer not null references tblProcessoVECStatus,
    intPenaAno integer,
    intPenaMes integer,
    intPenaDia integer,
    dtaInicioPena timestamp,
    dtaTerminoPena timestamp,
    dtaSoltura timestamp,
    strJuizOrigem varchar(200),
    strVitima varchar(200),
    strArtigo varchar(200),
    strLocalPraticaCrime varchar(200),
    dtaPraticaCrime timestamp,
    dtaSentenca timestamp,
    strDistritoPolicial varchar(200),
    strPecaInicialDP varchar(200),
    intProcessoOrigemId integer,
    intMunicipioOutraOrigemId integer references tblMunicipio,
    strVaraOutraOrigem varchar(200),
    bolExecucaoProvisoria char(1) not null default 'N' check (bolExecucaoProvisoria in ('S', 'N')),
    bolPreso char(1) not null default 'N' check (bolPreso in ('S', 'N')),
    bolForagido char(1) not null default 'N' check (bolForagido in ('S', 'N')),
    bolPrisaoDomiciliar char(1) not null default 'N' check (bolPrisaoDomiciliar in ('S', 'N')),
    bolSuspensaoCondicionalProcesso char(1) not null default 'N'
        check (bolSuspensaoCondicionalProcesso in ('S', 'N')),
    bolLivramentoCondicional char(1) not null default 'N' check (bolLivramentoCondicional in ('S', 'N')),
    bolMedidaSegurancaTratamentoAmbulatorial char(1) not null default 'N'
        check (bolMedidaSegurancaTratamentoAmbulatorial in ('S', 'N')),
    bolMedidaSegurancaInternacao char(1) not null default 'N'
        check (bolMedidaSegurancaInternacao in ('S', 'N')),
    bolPenaAlternativaPecunia char(1) not null default 'N' check (bolPenaAlternativaPecunia in ('S', 'N')),
    bolPenaAlternativaServicos char(1) not null default 'N' check (bolPenaAlternativaServicos in ('S', 'N')),
    bolPenaAlternativaInterdicaoDireito char(1) not null default 'N'
        check (bolPenaAlternativaInterdicaoDireito in ('S', 'N')),
    bolPenaAlternativaFimSemana char(1) not null default 'N'
        check (bolPenaAlternativaFimSemana in ('S', 'N')),
    bolPenaAlternativaMulta char(1) not null default 'N' check (bolPenaAlternativaMulta in ('S', 'N')),
    intInstituicaoId integer,
    strPredio varchar(100),
    strSala varchar(100),
    strEstante varchar(100),
    strPrateleira varchar(100),
    strCaixa varchar(100),
    strObservacao text,
    intDiasMulta integer,
    bolValido char(1) not null default 'S' check (bolValido in ('S', 'N')),
    -- Copied from the cases of origin; never written by a screen.
    bolSegredoJustica char(1) not null default 'N' check (bolSegredoJustica in ('S', 'N')),
    primary key (intProcessoVECId, intMunicipioComarcaId)
);
create index tblProcessoVEC_numero on tblProcessoVEC (intMunicipioComarcaId, strNumeroProcessoVEC text_pattern_ops);
create index tblProcessoVEC_parte on tblProcessoVEC (intParteId);
create index tblProcessoVEC_apenado on tblProcessoVEC (intApenadoId);
create index tblProcessoVEC_vulgo on tblProcessoVEC (fnNormalizarNome(strVulgo) text_pattern_ops);

-- The link of an execution case to a case of origin: a case of this system
-- (intProcessoId, of the same district) or another origin, told by its
-- number, district and court. A row with intProcessoVECUnificadoId is a
-- case unified into another.
create table tblProcessoRelacionadoVEC (
    intProcessoRelacionadoVECId integer not null,
    intMunicipioComarcaId integer not null,
    intProcessoVECPrincipalId integer not null,
    intProcessoId integer,
    strProcessoOutraOrigem varchar(50),
    intMunicipioOutraOrigemId integer references tblMunicipio,
    strVaraOutraOrigem varchar(200),
    intPenaAno integer,
    intPenaMes integer,
    intPenaDia integer,
    intProcessoVECUnificadoId integer,
    primary key (intProcessoRelacionadoVECId, intMunicipioComarcaId),
    foreign key (intProcessoVECPrincipalId, intMunicipioComarcaId) references tblProcessoVEC,
    check (intProcessoId is not null or strProcessoOutraOrigem is not null)
);
create index tblProcessoRelacionadoVEC_principal
    on tblProcessoRelacionadoVEC (intProcessoVECPrincipalId, intMunicipioComarcaId);
create index tblProcessoRelacionadoVEC_processo
    on tblProcessoRelacionadoVEC (intProcessoId, intMunicipioComarcaId);
create index tblProcessoRelacionadoVEC_outra
    on tblProcessoRelacionadoVEC (strProcessoOutraOrigem text_pattern_ops);

-- Movements of a convict (intProcessoVECId null or 0) or of an execution case.
create table tblMovimentacaoVEC (
    intMovimentacaoVECId integer not null,
    intMunicipioComarcaId integer not null references tblMunicipio,
    intProcessoVECId integer,
    intApenadoId integer references tblApenado,
    intTipoMovimentacaoVECId integer not null references tblTipoMovimentacaoVEC,
    dtaMovimentacaoVEC timestamp not null,
    strMovimentacaoVEC text,
    dtaInicio timestamp,
    dtaTermino timestamp,
    intRegimePenaId integer references tblRegimePena,
    intDiasRemidos integer,
    intPenaAno integer,
    intPenaMes integer,
    intPenaDia integer,
    intLocalCumprimentoPenaId integer references tblLocalCumprimentoPena,
    bolTrabalhoInterno char(1),
    bolTrabalhoExterno char(1),
    intSaidaTemporariaId integer,
    dtaSoltura timestamp,
    primary key (intMovimentacaoVECId, intMunicipioComarcaId)
);
create index tblMovimentacaoVEC_processo on tblMovimentacaoVEC (intProcessoVECId, intMunicipioComarcaId);
create index tblMovimentacaoVEC_apenado on tblMovimentacaoVEC (intApenadoId);

create table tblProcessoVECArtigo (
    intProcessoVECArtigoId integer not null,
    intMunicipioComarcaId integer not null,
    intProcessoVECId integer not null,
    intArtigoId integer not null references tblArtigo,
    strComplemento varchar(500),
    primary key (intProcessoVECArtigoId, intMunicipioComarcaId),
    foreign key (intProcessoVECId, intMunicipioComarcaId) references tblProcessoVEC
);
create index tblProcessoVECArtigo_processo on tblProcessoVECArtigo (intProcessoVECId, intMunicipioComarcaId);

-- An execution case appended to another of the district: one row per pair.
create table tblApensoVEC (
    intApensoVECId integer not null,
    intMunicipioComarcaId integer not null,
    intProcessoVECId integer not null,
    intProcessoApensoVECId integer not null,
    dtaApensoVEC timestamp not null,
    intTipoApensoVECId integer references tblTipoApensoVEC,
    strObservacao varchar(1000),
    primary key (intApensoVECId, intMunicipioComarcaId),
    unique (intMunicipioComarcaId, intProcessoVECId, intProcessoApensoVECId),
    foreign key (intProcessoVECId, intMunicipioComarcaId) references tblProcessoVEC,
    foreign key (intProcessoApensoVECId, intMunicipioComarcaId) references tblProcessoVEC,
    check (intProcessoApensoVECId <> intProcessoVECId)
);
create index tblApensoVEC_apenso on tblApensoVEC (intProcessoApensoVECId, intMunicipioComarcaId);

-- The sentence calculations of a case: the first one (intMovimentacaoVECId
-- 0) when the execution is opened, then one per movement that changes it.
create table tblCalculoPena (
    intCalculoPenaId integer not null,
    intMunicipioComarcaId integer not null,
    intProcessoVECId integer not null,
    intMovimentacaoVECId integer not null default 0,
    dtaCalculoPena timestamp not null,
    dtaInicioPena timestamp,
    dtaTerminoPena timestamp,
    dtaSoltura timestamp,
    intPenaAno integer,
    intPenaMes integer,
    intPenaDia integer,
    primary key (intCalculoPenaId, intMunicipioComarcaId),
    foreign key (intProcessoVECId, intMunicipioComarcaId) references tblProcessoVEC
);
create index tblCalculoPena_processo on tblCalculoPena (intProcessoVECId, intMunicipioComarcaId);

-- ---------------------------------------------------------------- secrecy

-- Whether one of the execution case's origins in this system is secret.
create function fnSegredoProcessoVEC(p_intProcessoVECId integer, p_intMunicipioComarcaId integer)
    returns char(1)
    language sql stable
    set search_path = public, pg_temp
    as $$
    select case when exists (
        select from tblProcessoRelacionadoVEC r
          join tblProcesso p
            on p.intProcessoId = r.intProcessoId and p.intMunicipioComarcaId = r.intMunicipioComarcaId
         where r.intProcessoVECPrincipalId = p_intProcessoVECId
           and r.intMunicipioComarcaId = p_intMunicipioComarcaId
           and p.bolSegredoJustica = 'S') then 'S' else 'N' end
    $$;

create function fnCopiarSegredoProcessoVEC() returns trigger
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
begin
    if tg_table_name = 'tblprocessorelacionadovec' then
        if tg_op in ('UPDATE', 'DELETE') then
            update tblProcessoVEC v set bolSegredoJustica = fnSegredoProcessoVEC(v.intProcessoVECId, v.intMunicipioComarcaId)
             where v.intProcessoVECId = old.intProcessoVECPrincipalId
               and v.intMunicipioComarcaId = old.intMunicipioComarcaId;
        end if;
        if tg_op in ('INSERT', 'UPDATE') then
            update tblProcessoVEC v set bolSegredoJustica = fnSegredoProcessoVEC(v.intProcessoVECId, v.intMunicipioComarcaId)
             where v.intProcessoVECId = new.intProcessoVECPrincipalId
               and v.intMunicipioComarcaId = new.intMunicipioComarcaId;
        end if;
    else
        -- tblProcesso: its secrecy flag changed.
        update tblProcessoVEC v set bolSegredoJustica = fnSegredoProcessoVEC(v.intProcessoVECId, v.intMunicipioComarcaId)
         where exists (select from tblProcessoRelacionadoVEC r
                        where r.intProcessoId = new.intProcessoId
                          and r.intMunicipioComarcaId = new.intMunicipioComarcaId
                          and r.intProcessoVECPrincipalId = v.intProcessoVECId
                          and r.intMunicipioComarcaId = v.intMunicipioComarcaId);
    end if;
    return null;
end
$$;
revoke execute on function fnCopiarSegredoProcessoVEC() from public;

create trigger trgSegredoProcessoVEC
    after insert or update or delete on tblProcessoRelacionadoVEC
    for each row execute function fnCopiarSegredoProcessoVEC();
create trigger trgSegredoProcessoVEC
    after update of bolSegredoJustica on tblProcesso
    for each row when (old.bolSegredoJustica is distinct from new.bolSegredoJustica)
    execute function fnCopiarSegredoProcessoVEC();
-- A screen never changes the flag itself.
create function fnManterSegredoProcessoVEC() returns trigger
    language plpgsql
    set search_path = public, pg_temp
    as $$
begin
    if pg_trigger_depth() <= 1 then
        new.bolSegredoJustica := case when tg_op = 'INSERT' then 'N' else old.bolSegredoJustica end;
    end if;
    return new;
end
$$;
revoke execute on function fnManterSegredoProcessoVEC() from public;
create trigger trgManterSegredoProcessoVEC
    before insert or update of bolSegredoJustica on tblProcessoVEC
    for each row execute function fnManterSegredoProcessoVEC();

-- May the session see this secret execution case: every secret origin of
-- it is one the session may see. Reads the origins as the owner, applying
-- the rule of the cases itself.
create function fnPodeVerProcessoVEC(p_intProcessoVECId integer, p_intMunicipioComarcaId integer)
    returns boolean
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select not exists (
        select from tblProcessoRelacionadoVEC r
          join tblProcesso p
            on p.intProcessoId = r.intProcessoId and p.intMunicipioComarcaId = r.intMunicipioComarcaId
         where r.intProcessoVECPrincipalId = p_intProcessoVECId
           and r.intMunicipioComarcaId = p_intMunicipioComarcaId
           and p.bolSegredoJustica = 'S'
           and not fnPodeVerSegredoProcesso(fnEscopoSegredoSessao(), p.intProcessoId, p.intMunicipioComarcaId))
    $$;
revoke execute on function fnPodeVerProcessoVEC(integer, integer) from public;

alter table tblProcessoVEC enable row level security;
create policy polSegredoJustica on tblProcessoVEC
    using (bolSegredoJustica <> 'S' or fnPodeVerProcessoVEC(intProcessoVECId, intMunicipioComarcaId))
    with check (true);

alter table tblProcessoRelacionadoVEC enable row level security;
create policy polSegredoJustica on tblProcessoRelacionadoVEC
    using (exists (select from tblProcessoVEC v
                    where v.intProcessoVECId = tblProcessoRelacionadoVEC.intProcessoVECPrincipalId
                      and v.intMunicipioComarcaId = tblProcessoRelacionadoVEC.intMunicipioComarcaId))
    with check (true);

-- A convict's own movement (no case) is no case's.
alter table tblMovimentacaoVEC enable row level security;
create policy polSegredoJustica on tblMovimentacaoVEC
    using (coalesce(intProcessoVECId, 0) = 0
           or exists (select from tblProcessoVEC v
                       where v.intProcessoVECId = tblMovimentacaoVEC.intProcessoVECId
                         and v.intMunicipioComarcaId = tblMovimentacaoVEC.intMunicipioComarcaId))
    with check (true);

alter table tblProcessoVECArtigo enable row level security;
create policy polSegredoJustica on tblProcessoVECArtigo
    using (exists (select from tblProcessoVEC v
                    where v.intProcessoVECId = tblProcessoVECArtigo.intProcessoVECId
                      and v.intMunicipioComarcaId = tblProcessoVECArtigo.intMunicipioComarcaId))
    with check (true);

alter table tblCalculoPena enable row level security;
create policy polSegredoJustica on tblCalculoPena
    using (exists (select from tblProcessoVEC v
                    where v.intProcessoVECId = tblCalculoPena.intProcessoVECId
                      and v.intMunicipioComarcaId = tblCalculoPena.intMunicipioComarcaId))
    with check (true);

-- Both cases of an appension must be there, to read it and to write it.
alter table tblApensoVEC enable row level security;
create policy polSegredoJustica on tblApensoVEC
    using (exists (select from tblProcessoVEC v
                    where v.intProcessoVECId = tblApensoVEC.intProcessoVECId
                      and v.intMunicipioComarcaId = tblApensoVEC.intMunicipioComarcaId)
           and exists (select from tblProcessoVEC v
                        where v.intProcessoVECId = tblApensoVEC.intProcessoApensoVECId
                          and v.intMunicipioComarcaId = tblApensoVEC.intMunicipioComarcaId))
    with check (exists (select from tblProcessoVEC v
                         where v.intProcessoVECId = tblApensoVEC.intProcessoVECId
                           and v.intMunicipioComarcaId = tblApensoVEC.intMunicipioComarcaId)
                and exists (select from tblProcessoVEC v
                             where v.intProcessoVECId = tblApensoVEC.intProcessoApensoVECId
                               and v.intMunicipioComarcaId = tblApensoVEC.intMunicipioComarcaId));

-- ---------------------------------------------------------------- views

-- One row per execution case with the names of what it refers to: the
-- sentenced party and parents, the crime, regime, status and district.
create view viewProcessoVEC with (security_invoker = true) as
select v.*,
       m.strMunicipio as strMunicipioComarca,
       uf.strSigla as strUFComarca,
       pa.strParte,
       pf.strPai,
       pf.strMae,
       pf.dtaNascimento,
       c.strCrime,
       rp.strRegimePena,
       st.strProcessoVECStatus,
       st.bolStatusFinalizacao
  from tblProcessoVEC v
  join tblMunicipio m on m.intMunicipioId = v.intMunicipioComarcaId
  left join tblUF uf on uf.intUFId = m.intUFId
  left join tblParte pa on pa.intParteId = v.intParteId
  left join lateral (select f.strPai, f.strMae, f.dtaNascimento
                       from tblParteFisica f
                      where f.intParteId = v.intParteId
                      order by f.intParteFisicaId
                      limit 1) pf on true
  left join tblCrime c on c.intCrimeId = v.intCrimeId
  left join tblRegimePena rp on rp.intRegimePenaId = v.intRegimePenaId
  join tblProcessoVECStatus st on st.intProcessoVECStatusId = v.intProcessoVECStatusId;

-- What the execution-case chooser lists: the same rows.
create view viewEscolherProcessoVEC with (security_invoker = true) as
select v.intProcessoVECId, v.intMunicipioComarcaId, v.strNumeroProcessoVEC, v.strParte, v.strVulgo,
       v.strMae, v.strPai, v.intParteId, v.intPenaAno, v.intPenaMes, v.intPenaDia, v.strCrime,
       v.strProcessoVECStatus, v.dtaProcessoVEC, v.bolStatusFinalizacao
  from viewProcessoVEC v;

-- The cases of origin of the execution cases: a case of this system with its
-- unique number and court, or another origin as typed, its unique-number
-- parts read from the typed number when it is one
-- ("NNNNNNN-DD.AAAA.J.TR.OOOO").
create view viewProcessoRelacionadoVEC with (security_invoker = true) as
select r.intProcessoRelacionadoVECId,
       r.intMunicipioComarcaId,
       r.intMunicipioComarcaId as intMunicipioComarcaPrincipalId,
       r.intProcessoVECPrincipalId,
       r.intProcessoId,
       r.strProcessoOutraOrigem,
       r.intMunicipioOutraOrigemId,
       r.intProcessoVECUnificadoId,
       case when r.intProcessoVECUnificadoId is null then 'N' else 'S' end as bolUnificado,
       r.intPenaAno,
       r.intPenaMes,
       r.intPenaDia,
       coalesce(r.intProcessoId::text, r.strProcessoOutraOrigem) as strProcessoOrigem,
       case when r.intProcessoId is not null then 'PROCESSO DA COMARCA' else 'OUTRA ORIGEM' end
           as strTipoOrigem,
       coalesce(p.strNumeroUnico, u.numero) as strNumeroUnico,
       coalesce(p.intNSequencial, u.partes[1]::integer) as intNSequencial,
       coalesce(p.intNDV, u.partes[2]::integer) as intNDV,
       coalesce(p.intNAno, u.partes[3]::integer) as intNAno,
       coalesce(p.intNUnidadeOrigemId, u.partes[6]::integer) as intNUnidadeOrigemId,
       mo.strMunicipio as strMunicipioOrigem,
       ufo.strSigla as strUFOrigem,
       case when r.intProcessoId is not null
            then (select va.strVara
                    from tblProcessoReferencia pr
                    join tblDistribuicao d
                      on d.intDistribuicaoId = pr.intDistribuicaoId
                     and d.intMunicipioComarcaId = pr.intMunicipioComarcaId
                    join tblVara va
                      on va.intVaraId = d.intVaraId and va.intMunicipioComarcaId = d.intMunicipioComarcaId
                   where pr.intProcessoId = r.intProcessoId
                     and pr.intMunicipioComarcaId = r.intMunicipioComarcaId)
            else r.strVaraOutraOrigem end as strVaraOrigem
  from tblProcessoRelacionadoVEC r
  left join tblProcesso p
    on p.intProcessoId = r.intProcessoId and p.intMunicipioComarcaId = r.intMunicipioComarcaId
  left join lateral (
      select r.strProcessoOutraOrigem as numero,
             regexp_match(r.strProcessoOutraOrigem,
                          '^([0-9]{7})-([0-9]{2})\.([0-9]{4})\.([0-9])\.([0-9]{2})\.([0-9]{4})$') as partes) u
    on r.intProcessoId is null
  left join tblMunicipio mo
    on mo.intMunicipioId = case when r.intProcessoId is not null then r.intMunicipioComarcaId
                                else r.intMunicipioOutraOrigemId end
  left join tblUF ufo on ufo.intUFId = mo.intUFId;

-- ---------------------------------------------------------------- rights

-- The penal-execution menu ("rolVEC") and its consultation ("rolConsultaVEC")
-- read all of it; only the appended cases are written from these screens,
-- by the penal-execution menu.
grant select on tblCrime, tblRegimePena, tblApenadoStatus, tblProcessoVECStatus,
    tblLocalCumprimentoPena, tblTipoMovimentacaoVEC, tblTipoApensoVEC, tblApenado, tblProcessoVEC,
    tblProcessoRelacionadoVEC, tblMovimentacaoVEC, tblProcessoVECArtigo, tblApensoVEC, tblCalculoPena,
    viewProcessoVEC, viewEscolherProcessoVEC, viewProcessoRelacionadoVEC
    to "rolVEC", "rolConsultaVEC";
grant execute on function fnPodeVerProcessoVEC(integer, integer) to "rolVEC", "rolConsultaVEC";
grant insert, update, delete on tblApensoVEC to "rolVEC";

-- ---------------------------------------------------------------- the choosers' lines

-- The choosers list fixed-width lines that read as a table under a fixed
-- header: a field cut to its first width and padded with blanks to the
-- second (a missing value gives blanks).
create function fnCampoLinhaVEC(p_texto text, p_corte integer, p_largura integer) returns text
    language sql immutable parallel safe
    as $$ select rpad(coalesce(left(p_texto, p_corte), ''), p_largura) $$;

-- A date as the lines show it, "15 Jan 2020 10:00:00"; blanks when none.
create function fnDataLinhaVEC(p_data timestamp) returns text
    language sql immutable parallel safe
    as $$ select coalesce(to_char(p_data, 'DD Mon YYYY HH24:MI:SS'), repeat(' ', 20)) $$;

-- An execution case: number, sentenced person, sentence, crime, status,
-- date and id.
create function fnLinhaProcessoVEC(p_numero text, p_parte text, p_ano integer, p_mes integer,
                                   p_dia integer, p_crime text, p_status text, p_data timestamp,
                                   p_id integer) returns text
    language sql immutable parallel safe
    as $$
    select fnCampoLinhaVEC(p_numero, 12, 12) || fnCampoLinhaVEC(p_parte, 34, 35)
        || rpad(lpad(coalesce(left(p_ano::text, 3), ''), 3) || ' ANO(S),', 12)
        || rpad(lpad(coalesce(left(p_mes::text, 2), ''), 2) || ' MES(ES),', 12)
        || rpad(lpad(coalesce(left(p_dia::text, 2), ''), 2) || ' DIA(S)', 10)
        || fnCampoLinhaVEC(p_crime, 24, 25) || fnCampoLinhaVEC(p_status, 14, 15)
        || fnDataLinhaVEC(p_data) || ' Id:' || fnCampoLinhaVEC(p_id::text, 13, 10)
    $$;

-- A sentenced person (by name, or by alias first): name or alias, then the
-- parents, the date of the latest case and the party's id.
create function fnLinhaSentenciadoVEC(p_primeiro text, p_segundo text, p_mae text, p_pai text,
                                      p_data timestamp, p_parteId integer) returns text
    language sql immutable parallel safe
    as $$
    select fnCampoLinhaVEC(p_primeiro, 49, 50)
        || case when p_segundo is null then '' else fnCampoLinhaVEC(p_segundo, 30, 30) end
        || fnCampoLinhaVEC(p_mae, 30, 30) || fnCampoLinhaVEC(p_pai, 30, 30)
        || fnDataLinhaVEC(p_data) || fnCampoLinhaVEC(p_parteId::text, 9, 10)
    $$;

-- A case of origin: number, district, court and kind of origin.
create function fnLinhaOrigemVEC(p_origem text, p_municipio text, p_vara text, p_tipo text)
    returns text
    language sql immutable parallel safe
    as $$
    select fnCampoLinhaVEC(p_origem, 12, 12) || fnCampoLinhaVEC(p_municipio, 24, 25)
        || fnCampoLinhaVEC(p_vara, 24, 25) || fnCampoLinhaVEC(p_tipo, 24, 25)
    $$;

-- A convict: number, name and parents.
create function fnLinhaApenadoVEC(p_id integer, p_apenado text, p_mae text, p_pai text) returns text
    language sql immutable parallel safe
    as $$
    select rpad(p_id::text, 10) || fnCampoLinhaVEC(p_apenado, 34, 35) || fnCampoLinhaVEC(p_mae, 34, 35)
        || fnCampoLinhaVEC(p_pai, 34, 35)
    $$;

grant execute on function fnCampoLinhaVEC(text, integer, integer), fnDataLinhaVEC(timestamp),
    fnLinhaProcessoVEC(text, text, integer, integer, integer, text, text, timestamp, integer),
    fnLinhaSentenciadoVEC(text, text, text, text, timestamp, integer),
    fnLinhaOrigemVEC(text, text, text, text), fnLinhaApenadoVEC(integer, text, text, text)
    to "rolVEC", "rolConsultaVEC";

-- The next key of an appension in the district, counted over every row of
-- the district (the policy hides from the session what it may not see).
create function fnProximoApensoVEC(p_intMunicipioComarcaId integer) returns integer
    language sql volatile security definer
    set search_path = public, pg_temp
    as $$
    select coalesce(max(intApensoVECId), 0) + 1 from tblApensoVEC where intMunicipioComarcaId = p_intMunicipioComarcaId
    $$;
revoke execute on function fnProximoApensoVEC(integer) from public;
grant execute on function fnProximoApensoVEC(integer) to "rolVEC";
