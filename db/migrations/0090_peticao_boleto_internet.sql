-- A slip bought online is registered by the desk that distributes its
-- petition (the district's distribution desk or an external one) and is
-- removed again when that distribution is refused.
do $$
declare
    v_papel text;
begin
    foreach v_papel in array array['rolPreDistribuicao', 'rolDistribuicaoExterna']
    loop
        execute format('grant insert, delete on tblBoleto to %I', v_papel);
    end loop;
end
$$;
