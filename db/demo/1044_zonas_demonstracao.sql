-- The central of writs of Vila Quiraz: its sector, its bailiffs, the zones
-- they serve with their neighbourhoods and seats, a duty zone, assignments
-- past, current and to come, leaves, and the login central (password
-- lumora, as every demo user), who runs and administers the central.

insert into tblSetor (intSetorId, strSetor) values (206, 'Central de Mandados') on conflict do nothing;
insert into tblMunicipioSetor (intMunicipioId, intSetorId) values (2101, 206) on conflict do nothing;

-- ---------------------------------------------------------------- bailiffs

update tblOficialJustica set intMunicipioComarcaId = 2101
 where intOficialJusticaId = 1 and intMunicipioComarcaId is null;

insert into tblOficialJustica (intOficialJusticaId, strOficialJustica, intMatricula,
                               bolParticipaCentralMandados, intMunicipioComarcaId) values
    (11, 'Amanda Coutinho Ribas', 3061, 'S', 2101),
    (12, 'Bruno Teixeira Salgado', 3062, 'S', 2101),
    (13, 'Carla Menezes Fontoura', 3063, 'S', 2101),
    (14, 'Diogo Albuquerque Prado', 3064, 'S', 2101),
    (15, 'Elisa Barreto Quintela', 3065, 'S', 2101),
    (16, 'Fábio Nogueira Lacerda', 3066, 'S', 2101)
on conflict do nothing;

-- ---------------------------------------------------------------- zones

insert into tblZonaGeografica (intZonaGeograficaId, intMunicipioComarcaId, strZonaGeografica,
                               monMandado, bolEspecialPlantao, intQuantidadeOficialJustica) values
    (1, 2101, 'Centro', 45.00, 'N', 2),
    (2, 2101, 'Zona Norte', 52.50, 'N', 2),
    (3, 2101, 'Zona Sul', 52.50, 'N', 1),
    (4, 2101, 'Zona Rural', 80.00, 'N', 1),
    (5, 2101, 'Plantão', 60.00, 'S', null)
on conflict do nothing;

insert into tblZonaGeograficaBairro (intZonaGeograficaBairroId, intMunicipioComarcaId,
                                     intZonaGeograficaId, strBairro) values
    (1, 2101, 1, 'Centro Histórico'),
    (2, 2101, 1, 'Praça da Matriz'),
    (3, 2101, 1, 'Boa Vista'),
    (4, 2101, 2, 'Alto do Cruzeiro'),
    (5, 2101, 2, 'Jardim Primavera'),
    (6, 2101, 3, 'Beira Rio'),
    (7, 2101, 3, 'Santa Luzia'),
    (8, 2101, 4, 'Sítio Cajueiro'),
    (9, 2101, 4, 'Vila Serrana'),
    (10, 2101, 5, 'Fórum')
on conflict do nothing;

-- ---------------------------------------------------------------- assignments

-- Relative to the day the district is loaded, so that the current ones stay
-- current: a past period, the current quarter's, one to come, and one
-- without an end (kept to the last day the screens write for it).
insert into tblZonaGeograficaOficialJustica (intZonaGeograficaOficialJusticaId,
       intZonaGeograficaId, intOficialJusticaId, dtaInicio, dtaTermino, intMunicipioComarcaId, intQtde)
select v.id, v.zona, v.oficial, v.inicio::timestamp, v.termino::timestamp + time '23:59:59', 2101, v.qtde
  from (values
    (1, 1, 11, current_date - 200, current_date - 101, 14),
    (2, 2, 12, current_date - 200, current_date - 101, 9),
    (3, 1, 11, current_date - 100, current_date + 80, 3),
    (4, 1, 13, current_date - 100, current_date + 80, 2),
    (5, 2, 12, current_date - 100, current_date + 80, 5),
    (6, 3, 14, current_date - 100, current_date + 80, 0),
    (7, 4, 15, current_date - 100, current_date + 80, 1),
    (8, 2, 16, current_date + 81, current_date + 170, 0),
    (9, 5, 1, current_date - 30, date '9999-12-31', 0)
  ) as v(id, zona, oficial, inicio, termino, qtde)
on conflict do nothing;

-- ---------------------------------------------------------------- leaves and duty

insert into tblAfastamentoOficialJustica (intAfastamentoOficialJusticaId, intMunicipioComarcaId,
       intOficialJusticaId, intTipoAfastamentoId, dtaInicio, dtaTermino)
select v.id, 2101, v.oficial, v.tipo, v.inicio::timestamp, v.termino::timestamp
  from (values
    (1, 13, 1, current_date - 5, current_date + 24),
    (2, 14, 2, current_date - 60, current_date - 46),
    (3, 15, 3, current_date + 10, current_date + 99),
    (4, 16, 2, current_date - 3, date '9999-12-31')
  ) as v(id, oficial, tipo, inicio, termino)
on conflict do nothing;

insert into tblPlantaoOficialJustica (intOficialJusticaId, intMunicipioComarcaId, dtaInicio, dtaTermino, intQtde)
select 16, 2101, current_date::timestamp, current_date::timestamp + interval '7 days' - interval '1 second', 0
 where not exists (select from tblPlantaoOficialJustica where intOficialJusticaId = 16 and intMunicipioComarcaId = 2101);

-- ---------------------------------------------------------------- the login central

do $$
declare
    v_grupo text;
begin
    if not exists (select from pg_roles where rolname = 'perfil_central_mandados') then
        create role perfil_central_mandados nologin;
    end if;
    foreach v_grupo in array array['rollumorapg', 'rolCentralMandados', 'rolCentralMandadosAdministrador']
    loop
        if not exists (select from pg_auth_members m
                         join pg_roles g on g.oid = m.roleid
                         join pg_roles r on r.oid = m.member
                        where g.rolname = v_grupo and r.rolname = 'perfil_central_mandados') then
            execute format('grant %I to %I', v_grupo, 'perfil_central_mandados');
        end if;
    end loop;
    if not exists (select from pg_roles where rolname = 'central') then
        execute format('create role %I login noinherit password %L', 'central', 'lumora');
    else
        execute format('alter role %I login noinherit password %L', 'central', 'lumora');
    end if;
end
$$;

insert into tblPerfil (intPerfilId, strPerfil, strUsuarioPerfil) values
    (16, 'Central de Mandados', 'perfil_central_mandados')
on conflict do nothing;

insert into tblUsuario (intUsuarioId, strUsuario, strNome, strMatricula, strSenha, bolAtivo) values
    (206, 'CENTRAL', 'Marta Cavalcanti Rezende', '2060', crypt('lumora', gen_salt('bf', 8)), 'S')
on conflict do nothing;

insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId, intPerfilId, intSetorId, intCartorioId, bolAtivo) values
    (206, 2101, 16, 206, null, 'S')
on conflict do nothing;

insert into tblUsuarioConfig (intUsuarioId, intConfigId) values (206, 1) on conflict do nothing;

-- New rows are numbered above the ones given here.
select fnAjustarSequenciasChaves();
