-- The register of clerks: written only through sp_CadastrarSecretario,
-- which numbers a new clerk under a lock of its own and answers one row with
-- the clerk's id, an error code and its message.

alter table tblEscrivao
    add column if not exists strComplemento varchar(50),
    add column if not exists strBairro varchar(50);

create function sp_CadastrarSecretario(p_strEscrivao text, p_strEndereco text,
                                       p_strComplemento text, p_strBairro text, p_strCEP text,
                                       p_intMunicipioId integer, p_strFoneResidencial text,
                                       p_strFoneComercial text, p_strCelular text, p_strFax text,
                                       p_strEmail text, p_intEscrivaoId integer)
    returns table (intEscrivaoId integer, erro integer, MSG text)
    language plpgsql security definer
    set search_path = public, pg_temp
    as $$
declare
    v_id integer := p_intEscrivaoId;
begin
    if btrim(coalesce(p_strEscrivao, '')) = '' then
        return query select p_intEscrivaoId, 1, 'nome do secretário: o nome é obrigatório.'::text;
        return;
    end if;
    if p_intMunicipioId is null or not exists (select from tblMunicipio m
                                                where m.intMunicipioId = p_intMunicipioId) then
        return query select p_intEscrivaoId, 2, 'município do secretário: município inexistente.'::text;
        return;
    end if;
    if v_id is null then
        perform pg_advisory_xact_lock(hashtext('tblEscrivao'));
        select coalesce(max(e.intEscrivaoId), 0) + 1 into v_id from tblEscrivao e;
        insert into tblEscrivao (intEscrivaoId, strEscrivao, strEndereco, strComplemento, strBairro,
                                 strCEP, intMunicipioId, strFoneResidencial, strFoneComercial,
                                 strCelular, strFax, strEmail)
        values (v_id, btrim(p_strEscrivao), p_strEndereco, p_strComplemento, p_strBairro, p_strCEP,
                p_intMunicipioId, p_strFoneResidencial, p_strFoneComercial, p_strCelular, p_strFax,
                p_strEmail);
    else
        update tblEscrivao e
           set strEscrivao = btrim(p_strEscrivao), strEndereco = p_strEndereco,
               strComplemento = p_strComplemento, strBairro = p_strBairro, strCEP = p_strCEP,
               intMunicipioId = p_intMunicipioId, strFoneResidencial = p_strFoneResidencial,
               strFoneComercial = p_strFoneComercial, strCelular = p_strCelular, strFax = p_strFax,
               strEmail = p_strEmail
         where e.intEscrivaoId = v_id;
        if not found then
            return query select v_id, 3, 'cadastro do secretário: secretário inexistente.'::text;
            return;
        end if;
    end if;
    return query select v_id, 0, ''::text;
end
$$;

-- "Secretário" of the administration menu.
revoke all on function sp_CadastrarSecretario(text, text, text, text, text, integer, text, text,
    text, text, text, integer) from public;
grant execute on function sp_CadastrarSecretario(text, text, text, text, text, integer, text, text,
    text, text, text, integer) to "rolAdministracao", "rolOperador";
grant delete on tblEscrivao to "rolAdministracao", "rolOperador";

-- "Secretaria / Secretário" of the administration menu.
grant insert, update, delete on tblCartorioEscrivao to "rolAdministracao", "rolOperador";
