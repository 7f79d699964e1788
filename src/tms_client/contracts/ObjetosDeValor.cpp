// Dominio.ObjetosDeValor, the platform's general values: a company, a locality (a city with its
// IBGE code, state, country and region) and a short driver record, and the Cargas service's
// customer and short branch. Every element optional, in the code-point order of the names; the
// classes of each service as notes.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

extern const char* const kObjetosDeValor = R"(
in Dominio.ObjetosDeValor

# Not the Empresa of Embarcador.Pessoas: the address flattened into texts, its dates texts too.
# SenhaCertificado is an ordinary text the system never fills.
contract Empresa                      WSNFe.Empresa4 WSMDFe.Empresa3 WSCargas.Empresa4
    ANTT                                string                                                        optional nillable
    Bairro                              string                                                        optional nillable
    CEP                                 string                                                        optional nillable
    CNAE                                string                                                        optional nillable
    CNPJ                                string                                                        optional nillable
    CodigoIBGECidade                    int                                                           optional
    CodigoIntegracao                    string                                                        optional nillable
    Complemento                         string                                                        optional nillable
    Contato                             string                                                        optional nillable
    DataEmissaoANTT                     string                                                        optional nillable
    DataFinalCertificado                string                                                        optional nillable
    DataInicialCertificado              string                                                        optional nillable
    DataValidadeANTT                    string                                                        optional nillable
    Email                               string                                                        optional nillable
    EmailAdministrativo                 string                                                        optional nillable
    EmailContador                       string                                                        optional nillable
    Endereco                            string                                                        optional nillable
    Fax                                 string                                                        optional nillable
    InscricaoEstadual                   string                                                        optional nillable
    Inscricao_ST                        string                                                        optional nillable
    NomeContador                        string                                                        optional nillable
    NomeFantasia                        string                                                        optional nillable
    Numero                              string                                                        optional nillable
    OptanteSimplesNacional              boolean                                                       optional nillable
    RazaoSocial                         string                                                        optional nillable
    Responsavel                         string                                                        optional nillable
    SenhaCertificado                    string                                                        optional nillable
    SerieCertificado                    string                                                        optional nillable
    Status                              string                                                        optional nillable
    StatusEmail                         boolean                                                       optional
    StatusEmailAdministrativo           boolean                                                       optional
    StatusEmailContador                 boolean                                                       optional
    Suframa                             string                                                        optional nillable
    Telefone                            string                                                        optional nillable
    TelefoneContador                    string                                                        optional nillable
    TelefoneContato                     string                                                        optional nillable
    TipoInclusaoPedagioBaseCalculoICMS  TipoInclusaoPedagioBaseCalculoICMS (Embarcador.Enumeradores)  optional

contract Localidade                   WSNFe.Localidade2 WSCTe.Localidade2 WSMDFe.Localidade2 WSCargas.Localidade2
    Atualizar         boolean                         optional
    Codigo            int                             optional
    CodigoDocumento   string                          optional nillable
    CodigoIntegracao  string                          optional nillable
    Descricao         string                          optional nillable
    IBGE              int                             optional
    Pais              Pais (Embarcador.Localidade)    optional nillable
    Regiao            Regiao (Embarcador.Localidade)  optional nillable
    SiglaUF           string                          optional nillable

# A short driver record; the full one is the Motorista of Embarcador.Carga.
contract Motorista                    WSCTe.Motorista3 WSCargas.Motorista5
    Ativo    boolean             optional
    CPF      string              optional nillable
    Codigo   int                 optional
    Excluir  boolean             optional
    Nome     string              optional nillable
list ArrayOfMotorista        Motorista                      WSCTe WSCargas

# A customer with its sub-areas, carried by the Cargas service alone. Codigo, Latitude and
# Longitude are doubles here; Cidades holds untyped values, each written with its own xsi:type.
contract Cliente                      WSCargas.Cliente2
    Area                       string                                                             optional nillable
    Bairro                     string                                                             optional nillable
    CEP                        string                                                             optional nillable
    CPFCNPJ                    string                                                             optional nillable
    Cidade                     string                                                             optional nillable
    Cidades                    list of anyType item anyType                                       optional nillable
    ClassificacaoPessoaCor     string                                                             optional nillable
    Codigo                     double                                                             optional
    CodigoAtividade            int                                                                optional
    CodigoIntegracao           string                                                             optional nillable
    CodigoPais                 int                                                                optional
    Complemento                string                                                             optional nillable
    DataCadastro               string                                                             optional nillable
    DescricaoAtividade         string                                                             optional nillable
    DescricaoPais              string                                                             optional nillable
    Emails                     string                                                             optional nillable
    EmailsContador             string                                                             optional nillable
    EmailsContato              string                                                             optional nillable
    EmailsTransportador        string                                                             optional nillable
    Endereco                   string                                                             optional nillable
    Exportacao                 boolean                                                            optional
    IM                         string                                                             optional nillable
    InscricaoSuframa           string                                                             optional nillable
    Latitude                   double                                                             optional
    Localidade                 int                                                                optional
    Longitude                  double                                                             optional
    Nome                       string                                                             optional nillable
    NomeFantasia               string                                                             optional nillable
    Numero                     string                                                             optional nillable
    NumeroDocumentoExportacao  string                                                             optional nillable
    PontoTransbordo            boolean                                                            optional
    RGIE                       string                                                             optional nillable
    Raio                       int                                                                optional
    RazaoSocial                string                                                             optional nillable
    SalvarEndereco             boolean                                                            optional
    SiglaPais                  string                                                             optional nillable
    StatusEmails               boolean                                                            optional
    StatusEmailsContador       boolean                                                            optional
    StatusEmailsContato        boolean                                                            optional
    StatusEmailsTransportador  boolean                                                            optional
    Subareas                   list of SubareaCliente (Embarcador.Logistica) item SubareaCliente  optional nillable
    Telefone1                  string                                                             optional nillable
    Telefone2                  string                                                             optional nillable
    Tipo                       string                                                             optional nillable
    TipoArea                   TipoArea (Embarcador.Enumeradores)                                 optional
    UF                         string                                                             optional nillable

# The Cargas service's short form of a branch; the full one is the Filial of Embarcador.Filial.
contract Filial                       WSCargas.Filial3
    CNPJ          string              optional nillable
    Codigo        int                 optional
    NomeFantasia  string              optional nillable
    RazaoSocial   string              optional nillable
)";

} // namespace tulva::tms::contracts
