-- The witness and juror registers: the procedure that registers or alters a
-- juror, and the rights of the menus that open the two registers.

-- ---------------------------------------------------------------- jurors

-- Registers a juror (p_intJuradoId null or 0) or alters the one with that
-- key, and answers the juror's key with the error number and its message;
-- 0 and no message when the juror was written. The checks of the screen run
-- again here, so no caller writes a juror without a name or a sex.
create or replace function sp_CadastrarJurado(
    p_strJurado text, p_strEndereco text, p_strComplemento text, p_strBairro text, p_strCEP text,
    p_intMunicipioId integer, p_strFoneResidencial text, p_strFoneComercial text, p_strCelular text,
    p_strFax text, p_strEmail text, p_strPai text, p_strMae text, p_dtaNascimento timestamp,
    p_intEstadoCivilId integer, p_intNacionalidadeId integer, p_intProfissaoId integer,
    p_intGrauInstrucaoId integer, p_strLocalTrabalho text, p_bolSexo text,
    p_intMunicipioNaturalidadeId integer, p_intUsuarioId integer, p_intJuradoId integer)
    returns table (intJuradoId integer, erro integer, msg text)
    language plpgsql volatile security definer
    set search_path = public, pg_temp
    as $$
declare
    v_id integer := nullif(p_intJuradoId, 0);
    v_nome text := upper(btrim(coalesce(p_strJurado, '')));
begin
    if v_nome = '' then
        return query select v_id, 1, 'Favor Informar o Nome do Jurado!'::text;
        return;
    end if;
    if p_bolSexo is null or p_bolSexo not in ('M', 'F') then
        return query select v_id, 2, 'Favor informar corretamente o sexo do Jurado!'::text;
        return;
    end if;
    if v_id is null then
        insert into tblJurado as j (strJurado, strEndereco, strComplemento, strBairro, strCEP, intMunicipioId,
                                    strFoneResidencial, strFoneComercial, strCelular, strFax, strEmail, strPai,
                                    strMae, dtaNascimento, intEstadoCivilId, intNacionalidadeId, intProfissaoId,
                                    intGrauInstrucaoId, strLocalTrabalho, bolSexo, intMunicipioNaturalidadeId)
        values (v_nome, p_strEndereco, p_strComplemento, p_strBairro, p_strCEP, nullif(p_intMunicipioId, 0),
                p_strFoneResidencial, p_strFoneComercial, p_strCelular, p_strFax, p_strEmail, upper(p_strPai),
                upper(p_strMae), p_dtaNascimento, nullif(p_intEstadoCivilId, 0), nullif(p_intNacionalidadeId, 0),
                nullif(p_intProfissaoId, 0), nullif(p_intGrauInstrucaoId, 0), p_strLocalTrabalho, p_bolSexo,
                nullif(p_intMunicipioNaturalidadeId, 0))
        returning j.intJuradoId into v_id;
    else
        update tblJurado j
           set strJurado = v_nome, strEndereco = p_strEndereco, strComplemento = p_strComplemento,
               strBairro = p_strBairro, strCEP = p_strCEP, intMunicipioId = nullif(p_intMunicipioId, 0),
               strFoneResidencial = p_strFoneResidencial, strFoneComercial = p_strFoneComercial,
               strCelular = p_strCelular, strFax = p_strFax, strEmail = p_strEmail, strPai = upper(p_strPai),
               strMae = upper(p_strMae), dtaNascimento = p_dtaNascimento,
               intEstadoCivilId = nullif(p_intEstadoCivilId, 0),
               intNacionalidadeId = nullif(p_intNacionalidadeId, 0),
               intProfissaoId = nullif(p_intProfissaoId, 0),
               intGrauInstrucaoId = nullif(p_intGrauInstrucaoId, 0), strLocalTrabalho = p_strLocalTrabalho,
               bolSexo = p_bolSexo, intMunicipioNaturalidadeId = nullif(p_intMunicipioNaturalidadeId, 0)
         where j.intJuradoId = v_id;
        if not found then
            return query select v_id, 3, 'Jurado não encontrado. Utilize o botão Localizar.'::text;
            return;
        end if;
    end if;
    return query select v_id, 0, null::text;
end
$$;
revoke execute on function sp_CadastrarJurado(text, text, text, text, text, integer, text, text, text, text, text,
                                              text, text, timestamp, integer, integer, integer, integer, text, text,
                                              integer, integer, integer) from public;

-- ---------------------------------------------------------------- rights

-- "Cadastrar Testemunha" and "Cadastrar Jurado" hang from the registry-office
-- and magistrate menus; the letters-rogatory office reaches the witness
-- register from its witness links and reads both registers there.
do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolCartorio', 'rolMagistrado', 'rolCentraldePrecatria'] loop
        execute format('grant select, insert, update, delete on tblTestemunha, tblTestemunhaDocumento to %I',
                       v_papel);
        execute format('grant select on tblJurado, tblJuradoDocumento to %I', v_papel);
    end loop;
    foreach v_papel in array array['rolCartorio', 'rolMagistrado'] loop
        execute format('grant insert, update, delete on tblJuradoDocumento to %I', v_papel);
        execute format('grant execute on function sp_CadastrarJurado(text, text, text, text, text, integer, text, '
                       'text, text, text, text, text, text, timestamp, integer, integer, integer, integer, text, '
                       'text, integer, integer, integer) to %I', v_papel);
    end loop;
end
$$;
