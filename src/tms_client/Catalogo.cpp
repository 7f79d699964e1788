// The platform's catalogue, read from its texts in the order of this list.
#include "tms_client/Catalogo.h"

#include "tms_client/contracts/Textos.h"

namespace tulva::tms {

const std::vector<soap::Catalogue::Text>& TextosCatalogo()
{
    // Built on the first call and kept until the program ends, so callers may hold the returned
    // reference. Each entry pairs a text's name with its contents, and a new text must be added
    // here for Catalogo() to read it.
    static const std::vector<soap::Catalogue::Text> textos{
        {"Namespaces", contracts::kNamespaces},
        {"Serializacao", contracts::kSerializacao},
        {"Envelopes", contracts::kEnvelopes},
        {"Enumeradores", contracts::kEnumeradores},
        {"EnumeradoresEmbarcador", contracts::kEnumeradoresEmbarcador},
        {"Localidade", contracts::kLocalidade},
        {"ObjetosDeValor", contracts::kObjetosDeValor},
        {"Pessoas", contracts::kPessoas},
        {"Filial", contracts::kFilial},
        {"Logistica", contracts::kLogistica},
        {"Frota", contracts::kFrota},
        {"Carga", contracts::kCarga},
        {"WebServiceCarga", contracts::kWebServiceCarga},
        {"Cancelamento", contracts::kCancelamento},
        {"Pedido", contracts::kPedido},
        {"Financeiro", contracts::kFinanceiro},
        {"Frete", contracts::kFrete},
        {"NFe", contracts::kNFe},
        {"CTe", contracts::kCTe},
        {"WebServiceCTe", contracts::kWebServiceCTe},
        {"MDFe", contracts::kMDFe},
        {"WebService", contracts::kWebService},
        {"Portas", contracts::kPortas},
        {"PortaNFe", contracts::kPortaNFe},
        {"PortaCTe", contracts::kPortaCTe},
        {"PortaMDFe", contracts::kPortaMDFe},
        {"RavovadUvaz", contracts::kRavovadUvaz},
        {"PamCard", contracts::kPamCard},
    };
    return textos;
}

const soap::Catalogue& Catalogo()
{
    // When the constructor throws, the language leaves this static uninitialised, so the next call
    // reads the texts again and meets the same fault. Once built, this is the one instance, and
    // the addresses of its types can serve as identities, which AdicionarCarga relies on when it
    // compares types.
    static const soap::Catalogue catalogo(TextosCatalogo());
    return catalogo;
}

} // namespace tulva::tms
