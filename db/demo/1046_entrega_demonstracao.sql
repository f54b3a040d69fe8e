-- Handing writs to the bailiff and back: the national movement types the
-- delivery and the return record by the writ's document group, and the
-- login "oficial" of the demonstration bailiff (password lumora, as every
-- demo user), whose menu returns his own writs.

insert into tblTipoMovimentoCNJ (intTipoMovimentoCNJId, strTipoMovimentoCNJ, strMovimentoCNJDescricao,
                                 intTipoMovimentoCNJPaiId, bolUltimoNivel)
values
    (985, 'Entrega de certidão ao oficial', 'Certidão entregue', 60, 'S'),
    (987, 'Entrega de mandado ao oficial', 'Mandado entregue', 60, 'S'),
    (115, 'Entrega de expediente ao oficial', 'Expediente entregue', 60, 'S'),
    (112, 'Mandado', 'Mandado devolvido com "resultado"', 60, 'S'),
    (105, 'Expediente', 'Expediente devolvido com "resultado"', 60, 'S')
on conflict do nothing;

do $$
begin
    if not exists (select from pg_roles where rolname = 'perfil_oficial') then
        create role perfil_oficial nologin;
    end if;
    grant rollumorapg, "rolOficialJustica" to perfil_oficial;
    if not exists (select from pg_roles where rolname = 'oficial') then
        create role oficial login noinherit password 'lumora';
    else
        alter role oficial login noinherit password 'lumora';
    end if;
end
$$;

insert into tblPerfil (intPerfilId, strPerfil, strUsuarioPerfil)
select coalesce(max(intPerfilId), 0) + 1, 'Oficial de Justiça', 'perfil_oficial' from tblPerfil
having not exists (select from tblPerfil where strUsuarioPerfil = 'perfil_oficial');

insert into tblUsuario (intUsuarioId, strUsuario, strNome, strMatricula, strSenha, bolAtivo)
select coalesce(max(intUsuarioId), 0) + 1, 'OFICIAL', 'Rogério Pimentel Vasconcelos', '3051',
       crypt('lumora', gen_salt('bf', 8)), 'S'
  from tblUsuario
having not exists (select from tblUsuario where strUsuario = 'OFICIAL');

-- The bailiff works for the registry office he serves.
insert into tblUsuarioPerfil (intUsuarioId, intMunicipioId, intPerfilId, intSetorId, intCartorioId, bolAtivo)
select u.intUsuarioId, 2101, p.intPerfilId, 2, 1, 'S'
  from tblUsuario u, tblPerfil p
 where u.strUsuario = 'OFICIAL' and p.strUsuarioPerfil = 'perfil_oficial'
   and not exists (select from tblUsuarioPerfil up where up.intUsuarioId = u.intUsuarioId);

insert into tblUsuarioConfig (intUsuarioId, intConfigId)
select u.intUsuarioId, 1 from tblUsuario u
 where u.strUsuario = 'OFICIAL'
   and not exists (select from tblUsuarioConfig c where c.intUsuarioId = u.intUsuarioId);

update tblOficialJustica o set intUsuarioId = u.intUsuarioId
  from tblUsuario u
 where o.intOficialJusticaId = 1 and u.strUsuario = 'OFICIAL' and o.intUsuarioId is null;
