-- The demonstration rows carry their own keys: the sequences that number
-- new rows start above them.
select fnAjustarSequenciasChaves();
