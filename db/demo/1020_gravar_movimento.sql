-- Recording movements: whose types they are (the magistrate's, the
-- secretariat's, the accounting office's), the accounting office with its
-- profile, sector and user contador, and a second magistrate, juiz2, who
-- authorises cancellations. Both log on with the password lumora.

-- The profile that records each type decides the conclusion steps it fills.
update tblTipoMovimentoCNJ set intPerfilId = 1
 where intTipoMovimentoCNJId in (391, 11010, 10953, 193) and intPerfilId is null;
update tblTipoMovimentoCNJ set intPerfilId = 4
 where intTipoMovimentoCNJId in (51, 85, 92, 118, 135, 137, 493, 581, 106, 245, 246, 893, 848, 11383)
   and intPerfilId is null;

-- The accounting office's own type: the calculation of costs.
insert into tblTipoMovimentoCNJ (intTipoMovimentoCNJId, strTipoMovimentoCNJ, strTipoMovimentoCNJDescricao,
                                 strMovimentoCNJDescricao, intTipoMovimentoCNJPaiId, bolUltimoNivel, intPerfilId)
values (10966, 'Cálculo', null, 'Cálculo de Custas', 48, 'S', 2)
on conflict do nothing;
update tblTipoMovimentoCNJ
   set strTipoMovimentoCNJDescricao = FDescricaoTipoMovimentoCNJ(intTipoMovimentoCNJId)
 where intTipoMovimentoCNJId = 10966 and strTipoMovimentoCNJDescricao is null;

-- Profile 2, the accounting office, with its menu roles.
do $$
declare
    v_grupo text;
begin
    if not exists (select from pg_roles where rolname = 'perfil_contadoria') then
        create role perfil_contadoria nologin;
    end if;
    foreach v_grupo in array array['rollumorapg', 'rolContadoria', 'rolConsulta']
    loop
        if not exists (select from pg_auth_members m
                         join pg_roles g on g.oid = m.roleid
                         join pg_roles r on r.oid = m.member
                        where g.rolname = v_grupo and r.rolname = 'perfil_contadoria') then
            execute format('grant %I to %I', v_grupo, 'perfil_contadoria');
        end if;
    end loop;
end
$$;

insert into tblPerfil (intPerfilId, strPerfil, strUsuarioPerfil) values
    (2, 'Contadoria', 'perfil_contadoria')
on conflict do nothing;

insert into tblSetor (intSetorId, strSetor) values (6, 'Contadoria Judicial') on conflict do nothing;
insert into tblMunicipioSetor (intMunicipioId, intSetorId) values (2101, 6) on conflict do nothing;

-- The accounting office receives from and sends back to the secretariats.
insert into tblSetorRemessa (intSetorOrigemId, intSetorDestinoId) values
    (2, 6), (3, 6), (6, 2), (6, 3)
on conflict do nothing;

-- Its catalogue: its own type, send and return.
insert into tblTipoMovimentoCNJPerfil (intTipoMovimentoCNJId, intPerfilId) values
    (10966, 2), (123, 2), (132, 2)
on conflict do nothing;

-- The users' login roles.
do $$
declare
    v_login text;
begin
    foreach v_login in array array['contador', 'juiz2']
    loop
        if not exists (select from pg_roles where rolname = v_login) then
            execute format('create role %I login noinherit password %L', v_login, 'lumora');
        else
            execute format('alter role %I login noinherit password %L', v_login, 'lumora');
        end if;
    end loop;
end
$$;

insert into tblUsuario (intUsuarioId, strUsuario, strNome, strMatricula, strSenha, bolAtivo) values
    (5, 'CONTADOR', 'Cláudio Vasconcelos Reis', '3051', crypt('lumora', gen_salt('bf', 8)), 'S'),
    (6, 'JUIZ2', 'Renata Farias Montenegro', '2045', crypt('lumora', gen_salt('bf', 8)), 'S')
on conflict do nothing;

insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId, intPerfilId, intSetorId, intCartorioId, bolAtivo) values
    (5, 2101, 2, 6, null, 'S'),
    (6, 2101, 1, 4, null, 'S')
on conflict do nothing;

insert into tblUsuarioConfig (intUsuarioId, intConfigId) values (5, 1), (6, 1) on conflict do nothing;

-- New rows are numbered above the ones given here.
select fnAjustarSequenciasChaves();
