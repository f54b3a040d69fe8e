-- A writ of a secret case in the hands of the central of writs and of its
-- bailiff. They serve the writ, so they must read it and whom and where it
-- is served on; the case itself, its other parties and the rest of its data
-- stay hidden from them, as from anyone the case's secrecy leaves out.
--
-- Who is who, for a writ of a secret case of a district:
--   * A central session: its profile holds the central of writs' menu and
--     the sector it claimed is the central of writs (206), valid for that
--     user in the writ's district (the secrecy scope of the session).
--   * The central's users who serve the writ: a central session whose user
--     took the writ in hand, i.e. received it in a bundle coming to the
--     central (kind 1 from a registry office, kind 3 back from a bailiff;
--     the receiver of each writ of a bundle is kept on its row), or built a
--     bundle carrying it out of the central (kind 2 to a bailiff, kind 4 to a
--     registry office).
--   * The bailiff the writ is assigned to: the session works as a bailiff
--     (fnOficialDaSessaoMandado) and is the bailiff of one of the writ's
--     active bailiff rows.
-- The bailiff and the central's users who serve it see the writ whole, its
-- recipients with their names and addresses. Any other central session sees
-- such a writ once it was sent to the central (a sent kind-1 bundle carries
-- it): the writ, its steps, its bailiffs and its bundle rows, but not its
-- recipient rows, and the recipients' view masks their names and street
-- addresses (the neighbourhood stays, the central routes by it). Everyone
-- else sees what the case's secrecy allowed before.

-- ---------------------------------------------------------------- who received each writ

-- The receiver of each writ of a bundle, as the connected user: a bundle is
-- received writ by writ, and the bundle row keeps only its last receiver.
alter table tblTransferenciaDocumento add column if not exists intUsuarioRecebimentoId integer;

create or replace function fnUsuarioDaSessao() returns integer
    language sql stable security definer
    set search_path = public, pg_temp
    as $$
    select min(u.intUsuarioId) from tblUsuario u
     where lower(btrim(u.strUsuario)) = session_user::text and u.bolAtivo = 'S'
    $$;
revoke all on function fnUsuarioDaSessao() from public;

create or replace function fnGuardarRecebedorDocumento() returns trigger
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
begin
    if new.bolRecebido = 'S' and (tg_op = 'INSERT' or old.bolRecebido is distinct from 'S') then
        -- A row loaded already received keeps the receiver it was loaded with.
        new.intUsuarioRecebimentoId := coalesce(fnUsuarioDaSessao(),
                                                case when tg_op = 'INSERT' then new.intUsuarioRecebimentoId end);
    elsif new.bolRecebido <> 'S' then
        new.intUsuarioRecebimentoId := null;
    end if;
    return new;
end
$$;
revoke all on function fnGuardarRecebedorDocumento() from public;
drop trigger if exists trgGuardarRecebedorDocumento on tblTransferenciaDocumento;
create trigger trgGuardarRecebedorDocumento
    before insert or update of bolRecebido on tblTransferenciaDocumento
    for each row execute function fnGuardarRecebedorDocumento();

-- ---------------------------------------------------------------- the rule

-- What the session may see of a writ of a secret case it may not see the
-- case of: 2 the whole writ with its recipients (it serves the writ), 1 the
-- writ with its recipients masked (another central session), 0 nothing. Read
-- as the owner, so the writ tables' policies can ask it without calling
-- themselves; the policies ask it only for the rows of a secret case.
create or replace function fnAlcanceMandadoSegredo(p_intMunicipioComarcaId integer, p_intMandadoId integer)
    returns integer
    language plpgsql stable security definer
    set search_path = public, pg_temp
    as $$
declare
    v_usuario integer := fnUsuarioDaSessao();
    v_escopo tpEscopoSegredo;
    v_oficial integer;
begin
    if v_usuario is null then
        return 0;
    end if;
    v_oficial := fnOficialDaSessaoMandado(v_usuario);
    if v_oficial is not null then
        return case when exists (select from tblMandadoOficialJustica mo
                                  where mo.intMandadoId = p_intMandadoId
                                    and mo.intMunicipioComarcaId = p_intMunicipioComarcaId
                                    and mo.intOficialJusticaId = v_oficial
                                    and mo.bolAtivo = 'S')
                    then 2 else 0 end;
    end if;
    v_escopo := fnEscopoSegredoSessao();
    if v_escopo.intSetorId is distinct from 206
       or not coalesce(p_intMunicipioComarcaId = any(v_escopo.intComarcas), false)
       or not pg_has_role(fnPapelSessao(), 'rolCentralMandados', 'MEMBER') then
        return 0;
    end if;
    if exists (select from tblTransferenciaDocumento d
                 join tblTransferenciaLote l on l.intTransferenciaLoteId = d.intTransferenciaLoteId
                where d.intNumeroDocumentoId = p_intMandadoId
                  and d.intMunicipioComarcaId = p_intMunicipioComarcaId
                  and ((l.intTipoLote in (1, 3) and d.intUsuarioRecebimentoId = v_usuario)
                       or (l.intTipoLote in (2, 4) and l.intUsuarioOrigemId = v_usuario))) then
        return 2;
    end if;
    if exists (select from tblTransferenciaDocumento d
                 join tblTransferenciaLote l on l.intTransferenciaLoteId = d.intTransferenciaLoteId
                where d.intNumeroDocumentoId = p_intMandadoId
                  and d.intMunicipioComarcaId = p_intMunicipioComarcaId
                  and l.intTipoLote = 1 and l.dtaEnvio is not null) then
        return 1;
    end if;
    return 0;
end
$$;
revoke all on function fnAlcanceMandadoSegredo(integer, integer) from public;

-- ---------------------------------------------------------------- the rows

-- The writ row: as before, or reached by the central or its bailiff. Its
-- steps, bailiffs, former number and bundle rows follow it, as they did.
alter policy polSegredoJustica on tblMandado
    using (bolSegredoProcesso <> 'S'
           or exists (select from tblProcesso p
                       where p.intProcessoId = tblMandado.intProcessoId
                         and p.intMunicipioComarcaId = tblMandado.intMunicipioComarcaId)
           or fnAlcanceMandadoSegredo(intMunicipioComarcaId, intMandadoId) > 0);

-- The recipients, and an arrest warrant's data, name people: of a secret
-- case, only for whoever may see the case or serves the writ.
do $$
declare
    v_tabela text;
begin
    foreach v_tabela in array array['tblmandadoparte', 'tblmandadoprisao']
    loop
        execute format('alter policy polSegredoJustica on %1$I'
                       ' using (exists (select from tblMandado x'
                       ' where x.intMandadoId = %1$I.intMandadoId'
                       ' and x.intMunicipioComarcaId = %1$I.intMunicipioComarcaId'
                       ' and (x.bolSegredoProcesso <> ''S'''
                       ' or exists (select from tblProcesso p'
                       ' where p.intProcessoId = x.intProcessoId'
                       ' and p.intMunicipioComarcaId = x.intMunicipioComarcaId)'
                       ' or fnAlcanceMandadoSegredo(x.intMunicipioComarcaId, x.intMandadoId) = 2)))',
                       v_tabela);
    end loop;
end
$$;

-- ---------------------------------------------------------------- the recipients' names and addresses

-- Each recipient of each writ the session sees, with the name and address
-- of the party, the witness or the other addressee it is. The parties' and
-- witnesses' rows of a secret case are hidden from the central and the
-- bailiff, so the view reads them as its owner and applies the rule itself:
-- the writ's row as the session sees it; the name and street address in
-- clear where the case is not secret, where the session may see the case,
-- or where it serves the writ, masked otherwise.
create or replace view viewMandadoDestinatario as
    select mp.intMandadoParteId, mp.intMandadoId, mp.intMunicipioComarcaId,
           mp.intProcessoParteId, mp.intProcessoTestemunhaId, mp.intTipoOutraParteId, mp.bolIntimado,
           case when a.alcance = 2 then coalesce(pa.strParte, t.strTestemunha, mp.strOutraParte)
                else 'SEGREDO DE JUSTIÇA' end as strNome,
           case when a.alcance = 2 then coalesce(pa.strEndereco, t.strEndereco) end as strEndereco,
           case when a.alcance = 2 then coalesce(pa.strComplemento, t.strComplemento) end as strComplemento,
           coalesce(pa.strBairro, t.strBairro) as strBairro,
           case when a.alcance = 2 then coalesce(pa.strCEP, t.strCEP) end as strCEP
      from tblMandadoParte mp
      join tblMandado m on m.intMandadoId = mp.intMandadoId and m.intMunicipioComarcaId = mp.intMunicipioComarcaId
      left join tblProcessoParte pp on pp.intProcessoParteId = mp.intProcessoParteId
                                   and pp.intMunicipioComarcaId = mp.intMunicipioComarcaId
      left join tblParte pa on pa.intParteId = pp.intParteId
      left join tblProcessoTestemunha pt on pt.intProcessoTestemunhaId = mp.intProcessoTestemunhaId
      left join tblTestemunha t on t.intTestemunhaId = pt.intTestemunhaId
     cross join lateral (
           select case when m.bolSegredoProcesso <> 'S'
                            or fnPodeVerSegredoProcesso((select fnEscopoSegredoSessao()), m.intProcessoId,
                                                        m.intMunicipioComarcaId)
                       then 2
                       else fnAlcanceMandadoSegredo(m.intMunicipioComarcaId, m.intMandadoId) end as alcance) a
     where a.alcance > 0;

-- ---------------------------------------------------------------- rights

-- Whoever reads a writ table runs its policy, and so the rule's function:
-- every menu role (a role reading a writ table without it would be refused
-- at the first secret row). It answers only how far the session reaches a
-- writ it names. The recipients' view: the registry office and the
-- magistrate who issue, the central and the bailiff who serve.
do $$
declare
    v_papel text;
begin
    for v_papel in select r.rolname from pg_roles r
                    where r.rolname like 'rol%' and r.rolname <> 'rollumorapg' and not r.rolcanlogin
    loop
        execute format('grant execute on function fnAlcanceMandadoSegredo(integer, integer) to %I', v_papel);
    end loop;
end
$$;
revoke all on viewMandadoDestinatario from public;
grant select on viewMandadoDestinatario
    to "rolCartorio", "rolMagistrado", "rolCentralMandados", "rolOficialJustica";
