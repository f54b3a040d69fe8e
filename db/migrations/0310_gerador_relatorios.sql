-- The report generator: the district's table map and the stored reports.
--
-- The map (an XML text naming the tables and columns users may put in their
-- own reports) is kept per district in tblConfig; there is no screen that
-- writes it. A stored report is an XML definition that its creator and the
-- administrators read, change and delete; every profile reaches the
-- generator, and the policies below decide which rows it sees.

alter table tblConfig add column if not exists strXMLTabelasGeradorRelatorio text;

create table tblRelatorioGerador (
    intRelatorioId integer generated always as identity primary key,
    intUsuarioId integer not null references tblUsuario,
    intPerfilId integer not null references tblPerfil,
    intUsuarioId_alteracao integer not null references tblUsuario,
    strTitulo varchar(200) not null check (btrim(strTitulo) <> ''),
    dtaCriacao timestamp not null default current_timestamp,
    dtaAlteracao timestamp not null default current_timestamp,
    strDescricao varchar(1000) not null default '',
    strLogUsuarioInc varchar(63) not null,
    dtaLogInclusao timestamp not null default current_timestamp,
    strLogHostnameInc varchar(200) not null default '',
    strXML text not null
);
create index tblRelatorioGerador_intUsuarioId on tblRelatorioGerador (intUsuarioId);

-- The connected user, when he is an active user of the register.
create function fnGeradorUsuarioSessao() returns integer
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select u.intUsuarioId from tblUsuario u
     where lower(btrim(u.strUsuario)) = session_user::text and u.bolAtivo = 'S'
$$;

-- The profile whose role the session took.
create function fnGeradorPerfilSessao() returns integer
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select min(p.intPerfilId) from tblPerfil p
     where lower(p.strUsuarioPerfil) = lower(fnPapelSessao())
$$;

-- Whether the session's profile shows the administration or the
-- system-configuration menu.
create function fnGeradorAdministrador() returns boolean
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select exists (select from pg_roles r where r.rolname = fnPapelSessao())
       and (pg_has_role(fnPapelSessao(), 'rolAdministracao', 'MEMBER')
            or pg_has_role(fnPapelSessao(), 'rolConfiguracao', 'MEMBER'))
$$;

-- The server keeps the times and who changed the row last; the creator,
-- his profile and the creation stamps never change after the insert.
create function fnGeradorCarimbar() returns trigger
    language plpgsql
    set search_path = public, pg_temp
    as $$
begin
    if tg_op = 'INSERT' then
        new.dtaCriacao := current_timestamp;
        new.dtaLogInclusao := current_timestamp;
    else
        new.intUsuarioId := old.intUsuarioId;
        new.intPerfilId := old.intPerfilId;
        new.dtaCriacao := old.dtaCriacao;
        new.dtaLogInclusao := old.dtaLogInclusao;
        new.strLogUsuarioInc := old.strLogUsuarioInc;
        new.strLogHostnameInc := old.strLogHostnameInc;
        new.intUsuarioId_alteracao := coalesce(fnGeradorUsuarioSessao(), new.intUsuarioId_alteracao);
    end if;
    new.dtaAlteracao := current_timestamp;
    return new;
end
$$;

create trigger trgGeradorCarimbar before insert or update on tblRelatorioGerador
    for each row execute function fnGeradorCarimbar();

alter table tblRelatorioGerador enable row level security;

create policy polGeradorLer on tblRelatorioGerador for select
    using (intUsuarioId = fnGeradorUsuarioSessao() or fnGeradorAdministrador());
-- A report is created by the session's own user, under the session's own profile.
create policy polGeradorIncluir on tblRelatorioGerador for insert
    with check (intUsuarioId = fnGeradorUsuarioSessao()
                and intUsuarioId_alteracao = fnGeradorUsuarioSessao()
                and intPerfilId = fnGeradorPerfilSessao());
create policy polGeradorAlterar on tblRelatorioGerador for update
    using (intUsuarioId = fnGeradorUsuarioSessao() or fnGeradorAdministrador())
    with check (intUsuarioId_alteracao = fnGeradorUsuarioSessao());
create policy polGeradorExcluir on tblRelatorioGerador for delete
    using (intUsuarioId = fnGeradorUsuarioSessao() or fnGeradorAdministrador());

-- Every profile reaches the generator from its main window.
do $$
declare
    v_papel text;
begin
    for v_papel in
        select rolname::text from pg_roles
         where rolname like 'rol%' and rolname <> 'rollumorapg' and not rolcanlogin
    loop
        execute format('grant select, delete on tblRelatorioGerador to %I', v_papel);
        execute format('grant insert (intUsuarioId, intPerfilId, intUsuarioId_alteracao, strTitulo,'
                       ' strDescricao, strLogUsuarioInc, strLogHostnameInc, strXML)'
                       ' on tblRelatorioGerador to %I', v_papel);
        execute format('grant update (strTitulo, strXML, intUsuarioId_alteracao, dtaAlteracao)'
                       ' on tblRelatorioGerador to %I', v_papel);
        execute format('grant execute on function fnGeradorUsuarioSessao(), fnGeradorPerfilSessao(),'
                       ' fnGeradorAdministrador() to %I', v_papel);
    end loop;
end
$$;
