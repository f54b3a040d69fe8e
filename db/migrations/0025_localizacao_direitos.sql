-- Who records where a case file lies. The location form is opened from the
-- "Cadastrar Localização do Processo" items of the registry-office,
-- magistrate, precatory-central and inquiry-central menus, and from the
-- "&Localização" button of every case-bound screen, which the menus of the
-- courts, the central of writs, the distribution desks, the accounting,
-- the penal execution and the psychosocial team open. Those menu roles, and
-- no others, write location entries; every profile reads them.
do $$
declare
    v_papel text;
begin
    foreach v_papel in array array[
        'rolCartorio', 'rolMagistrado', 'rolVara', 'rolCentraldePrecatria', 'rolCentralInquerito',
        'rolCentralMandados', 'rolDistribuicao', 'rolPreDistribuicao', 'rolDistribuicaoExterna',
        'rolContadoria', 'rolVEC', 'rolPsicossocial']
    loop
        execute format('grant insert on tblProcessoLocalizacao to %I', v_papel);
    end loop;
end
$$;
