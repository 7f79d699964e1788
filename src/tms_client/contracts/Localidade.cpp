// Embarcador.Localidade: a postal address with its complementary data, and the country and
// region a locality refers to. The address's city is the Localidade of Dominio.ObjetosDeValor,
// whose elements are written in that namespace while the address's own (Cidade included) are in
// this one. Every element optional, in the code-point order of the names; the classes of each
// service as notes.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

extern const char* const kLocalidade = R"(
in Embarcador.Localidade

contract Endereco                     WSNFe.Endereco2 WSCTe.Endereco2 WSMDFe.Endereco2 WSCargas.Endereco2
    Bairro                string                               optional nillable
    CEP                   string                               optional nillable
    CEPSemFormato         string                               optional nillable
    Cidade                Localidade (Dominio.ObjetosDeValor)  optional nillable
    CodigoIntegracao      string                               optional nillable
    CodigoTelefonicoPais  string                               optional nillable
    Complemento           string                               optional nillable
    DDDTelefone           string                               optional nillable
    DadosComplementares   EnderecoDadosComplementares          optional nillable
    EnderecoConcatenado   string                               optional nillable
    InscricaoEstadual     string                               optional nillable
    Latitude              string                               optional nillable
    Logradouro            string                               optional nillable
    Longitude             string                               optional nillable
    Numero                string                               optional nillable
    Telefone              string                               optional nillable
    Telefone2             string                               optional nillable
    UF                    string                               optional nillable

contract EnderecoDadosComplementares  WSNFe.EnderecoDadosComplementares2 WSCTe.EnderecoDadosComplementares2 WSMDFe.EnderecoDadosComplementares2 WSCargas.EnderecoDadosComplementares2
    Bairro       string              optional nillable
    Complemento  string              optional nillable
    Endereco     string              optional nillable
    NumeroLote   string              optional nillable

contract Pais                         WSNFe.Pais2 WSCTe.Pais2 WSMDFe.Pais2 WSCargas.Pais2
    CodigoPais  int                 optional
    NomePais    string              optional nillable
    SiglaPais   string              optional nillable

contract Regiao                       WSNFe.Regiao2 WSCTe.Regiao2 WSMDFe.Regiao2 WSCargas.Regiao2
    CodigoIntegracao                string              optional nillable
    CodigoIntegracaoLocalidadePolo  string              optional nillable
    Descricao                       string              optional nillable
    IBGELocalidadePolo              int                 optional
)";

} // namespace tulva::tms::contracts
