-- The profiles a stored generator report is shared with, and who may see,
-- open, save over, delete and share a stored report.
--
-- One function answers, for one report, what the connected user under the
-- profile role in use may do with it; every policy of the reports and of
-- their permission rows asks it, so the list, the designer and a plain
-- statement of psql meet the same rule.

create table tblRelatorioGeradorPerfil (
    intRelatorioGeradorPerfilId integer generated always as identity primary key,
    intRelatorioId integer not null references tblRelatorioGerador on delete cascade,
    intPerfilId integer not null references tblPerfil,
    bolPodeAlterar char(1) not null default 'N' check (bolPodeAlterar in ('S', 'N')),
    strLogUsuarioInc varchar(63) not null default session_user,
    strLogHostnameInc varchar(200) not null default '',
    dtaLogInclusao timestamp not null default current_timestamp,
    -- Two workstations granting the same profile at once leave one row.
    unique (intRelatorioId, intPerfilId)
);
create index tblRelatorioGeradorPerfil_intPerfilId on tblRelatorioGeradorPerfil (intPerfilId);

-- Each save bumps the version, so that a workstation saving over a report
-- knows whether another saved it since it was opened.
alter table tblRelatorioGerador add column if not exists intVersao integer not null default 1;

-- Who granted, from where and when are the server's, whatever the insert says.
create function fnGeradorPerfilCarimbar() returns trigger
    language plpgsql
    set search_path = public, pg_temp
    as $$
begin
    new.strLogUsuarioInc := session_user;
    new.strLogHostnameInc := coalesce(host(inet_client_addr()), 'local');
    new.dtaLogInclusao := current_timestamp;
    return new;
end
$$;

create trigger trgGeradorPerfilCarimbar before insert on tblRelatorioGeradorPerfil
    for each row execute function fnGeradorPerfilCarimbar();

create function fnGeradorVersao() returns trigger
    language plpgsql
    set search_path = public, pg_temp
    as $$
begin
    new.intVersao := old.intVersao + 1;
    return new;
end
$$;

create trigger trgGeradorVersao before update on tblRelatorioGerador
    for each row execute function fnGeradorVersao();

-- What the session may do with one report: 0 nothing, 1 see and open (and
-- run), 2 also save over it and share it, 3 also delete it. The creator
-- and the administrators may do everything; a permission row of the
-- profile in use gives 2 with 'S' and 1 with 'N'; the creating profile
-- sees and opens.
create function fnGeradorDireito(p_relatorio integer, p_criador integer, p_perfilCriador integer)
    returns integer
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select case
        when fnGeradorUsuarioSessao() is null then 0
        when p_criador = fnGeradorUsuarioSessao() or fnGeradorAdministrador() then 3
        when exists (select from tblRelatorioGeradorPerfil rp
                      where rp.intRelatorioId = p_relatorio
                        and rp.intPerfilId = fnGeradorPerfilSessao()
                        and rp.bolPodeAlterar = 'S') then 2
        when p_perfilCriador = fnGeradorPerfilSessao()
          or exists (select from tblRelatorioGeradorPerfil rp
                      where rp.intRelatorioId = p_relatorio
                        and rp.intPerfilId = fnGeradorPerfilSessao()) then 1
        else 0
    end
$$;

-- The same for a report named by its id alone (the permission rows).
create function fnGeradorDireitoRelatorio(p_relatorio integer) returns integer
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select coalesce((select fnGeradorDireito(r.intRelatorioId, r.intUsuarioId, r.intPerfilId)
                       from tblRelatorioGerador r where r.intRelatorioId = p_relatorio), 0)
$$;

drop policy if exists polGeradorLer on tblRelatorioGerador;
drop policy if exists polGeradorAlterar on tblRelatorioGerador;
drop policy if exists polGeradorExcluir on tblRelatorioGerador;

create policy polGeradorLer on tblRelatorioGerador for select
    using (fnGeradorDireito(intRelatorioId, intUsuarioId, intPerfilId) >= 1);
create policy polGeradorAlterar on tblRelatorioGerador for update
    using (fnGeradorDireito(intRelatorioId, intUsuarioId, intPerfilId) >= 2)
    with check (intUsuarioId_alteracao = fnGeradorUsuarioSessao());
create policy polGeradorExcluir on tblRelatorioGerador for delete
    using (fnGeradorDireito(intRelatorioId, intUsuarioId, intPerfilId) >= 3);

alter table tblRelatorioGeradorPerfil enable row level security;

-- Who opens a report sees whom it is shared with; who may save over it
-- shares it and takes a share back.
create policy polGeradorPerfilLer on tblRelatorioGeradorPerfil for select
    using (fnGeradorDireitoRelatorio(intRelatorioId) >= 1);
create policy polGeradorPerfilIncluir on tblRelatorioGeradorPerfil for insert
    with check (fnGeradorDireitoRelatorio(intRelatorioId) >= 2);
create policy polGeradorPerfilAlterar on tblRelatorioGeradorPerfil for update
    using (fnGeradorDireitoRelatorio(intRelatorioId) >= 2)
    with check (fnGeradorDireitoRelatorio(intRelatorioId) >= 2);
create policy polGeradorPerfilExcluir on tblRelatorioGeradorPerfil for delete
    using (fnGeradorDireitoRelatorio(intRelatorioId) >= 2);

-- Every profile reaches the generator from its main window.
do $$
declare
    v_papel text;
begin
    for v_papel in
        select rolname::text from pg_roles
         where rolname like 'rol%' and rolname <> 'rollumorapg' and not rolcanlogin
    loop
        execute format('grant select, delete on tblRelatorioGeradorPerfil to %I', v_papel);
        execute format('grant insert (intRelatorioId, intPerfilId, bolPodeAlterar)'
                       ' on tblRelatorioGeradorPerfil to %I', v_papel);
        execute format('grant update (bolPodeAlterar) on tblRelatorioGeradorPerfil to %I', v_papel);
        execute format('grant execute on function fnGeradorDireito(integer, integer, integer),'
                       ' fnGeradorDireitoRelatorio(integer) to %I', v_papel);
    end loop;
end
$$;
revoke all on function fnGeradorDireito(integer, integer, integer) from public;
revoke all on function fnGeradorDireitoRelatorio(integer) from public;
