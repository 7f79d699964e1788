#pragma once

namespace tulva::entry_notes::xml_import {

// The three generations of the import form, each for the layouts of its time: V3 the NF-e 4.00
// and CT-e 3.00/4.00 form (TF_Nota_Entrada_DE_PARA_Produtos_V3_Novo), V2 the NF-e 3.10 / CT-e 2.00
// form (..._V2_Novo), V1 the NF-e 2.00 / CT-e 1.04 form (TF_Nota_Entrada_DE_PARA_Produtos). What
// differs between them is keyed by this, never copied.
enum class Geracao { V3, V2, V1 };

} // namespace tulva::entry_notes::xml_import
