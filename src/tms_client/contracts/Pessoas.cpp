// Embarcador.Pessoas: a person or firm, a carrier firm, a group of persons, bank data with its
// bank, and a firm's certificate. Every element optional, in the code-point order of the names
// ("ExigirNumeroNumeroReferenciaCliente" and "TiposOperacaoes" as the platform spells them); the
// classes of each service as notes.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

// The extern matters because a const pointer at namespace scope has internal linkage by default,
// so without it or an earlier extern declaration other source files could not link to the text.
// The raw literal keeps each line break, column gap and hash note as part of the string, beginning
// with a line break before the "in" line. A C++ comment placed inside would become data too. A
// closing parenthesis directly followed by a double quote ends the literal, so no line may hold
// that pair. The pointer is set by constant initialization and the text lives as long as the
// program, so nobody frees it.
extern const char* const kPessoas = R"(
in Embarcador.Pessoas

# A person or firm in one of the roles of a load, order or document. MesoRegiao is the
# web-service layer's, named until its text comes.
contract Pessoa                       WSNFe.Pessoa2 WSCTe.Pessoa2 WSMDFe.Pessoa2 WSCargas.Pessoa2
    AdicionarComoOutroEndereco               boolean                                             optional
    AtualizarEnderecoPessoa                  boolean                                             optional
    CNAE                                     string                                              optional nillable
    CPFCNPJ                                  string                                              optional nillable
    Cliente                                  boolean                                             optional
    ClienteExterior                          boolean                                             optional
    Codigo                                   string                                              optional nillable
    CodigoAtividade                          int                                                 optional
    CodigoCategoria                          string                                              optional nillable
    CodigoDocumento                          string                                              optional nillable
    CodigoDocumentoFornecedor                string                                              optional nillable
    CodigoIntegracao                         string                                              optional nillable
    DadosBancarios                           DadosBancarios                                      optional nillable
    Email                                    string                                              optional nillable
    EmailFatura                              string                                              optional nillable
    Endereco                                 Endereco (Embarcador.Localidade)                    optional nillable
    ExigeAgendamento                         boolean                                             optional nillable
    ExigirNumeroControleCliente              boolean                                             optional
    ExigirNumeroNumeroReferenciaCliente      boolean                                             optional
    Fornecedor                               boolean                                             optional
    GerarCIOT                                boolean                                             optional nillable
    GrupoPessoa                              GrupoPessoa                                         optional nillable
    IM                                       string                                              optional nillable
    InativarCliente                          boolean                                             optional
    IndicadorIE                              IndicadorIE (Embarcador.Enumeradores)               optional nillable
    MesoRegiao                               MesoRegiao (WebService)                             optional nillable
    NaoEObrigatorioInformarNfeNaColeta       boolean                                             optional nillable
    NaoEnviarParaDocsys                      boolean                                             optional
    NaoExigePreenchimentoDeChecklistEntrega  boolean                                             optional nillable
    NomeFantasia                             string                                              optional nillable
    NumeroCUITRUIT                           string                                              optional nillable
    NumeroCartaoCIOT                         string                                              optional nillable
    Observacao                               string                                              optional nillable
    ParametroRateioFormulaExclusivo          ParametroRateioFormula (Embarcador.Enumeradores)    optional
    RGIE                                     string                                              optional nillable
    RNTRC                                    string                                              optional nillable
    RaioEmMetros                             int                                                 optional
    RazaoSocial                              string                                              optional nillable
    RegimeTributario                         RegimeTributario (Embarcador.Enumeradores)          optional
    TipoEmissaoCTeDocumentosExclusivo        TipoEmissaoCTeDocumentos (Embarcador.Enumeradores)  optional
    TipoFavorecidoCIOT                       TipoFavorecidoCIOT (Embarcador.Enumeradores)        optional nillable
    TipoPagamentoCIOT                        TipoPagamentoCIOT (Embarcador.Enumeradores)         optional nillable
    TipoPessoa                               TipoPessoa (Dominio.Enumeradores)                   optional

# Not the Empresa of Dominio.ObjetosDeValor: a carrier or issuer with its nested address,
# certificate and bank data.
contract Empresa                      WSNFe.Empresa3 WSCTe.Empresa2 WSMDFe.Empresa4 WSCargas.Empresa3
    Atividade                         int                                         optional
    Ativo                             boolean                                     optional nillable
    CNPJ                              string                                      optional nillable
    Certificado                       Certificado                                 optional nillable
    CodigoDocumento                   string                                      optional nillable
    CodigoIntegracao                  string                                      optional nillable
    DadosBancarios                    DadosBancarios                              optional nillable
    Emails                            string                                      optional nillable
    EmissaoDocumentosForaDoSistema    boolean                                     optional
    Endereco                          Endereco (Embarcador.Localidade)            optional nillable
    IE                                string                                      optional nillable
    InscricaoMunicipal                string                                      optional nillable
    InscricaoST                       string                                      optional nillable
    LiberacaoParaPagamentoAutomatico  boolean                                     optional
    NomeFantasia                      string                                      optional nillable
    RNTRC                             string                                      optional nillable
    RazaoSocial                       string                                      optional nillable
    RegimeTributario                  RegimeTributario (Embarcador.Enumeradores)  optional
    SimplesNacional                   boolean                                     optional

# Its lists hold the vehicle models and operation types of Embarcador.Carga, named until their
# text comes.
contract GrupoPessoa                  WSNFe.GrupoPessoa2 WSCTe.GrupoPessoa2 WSMDFe.GrupoPessoa2 WSCargas.GrupoPessoa2
    CodigoIntegracao   string                                                         optional nillable
    Descricao          string                                                         optional nillable
    ModelosVeiculares  list of ModeloVeicular (Embarcador.Carga) item ModeloVeicular  optional nillable
    TiposOperacaoes    list of TipoOperacao (Embarcador.Carga) item TipoOperacao      optional nillable

# The account holder is again a Pessoa, which may have bank data of its own.
contract DadosBancarios               WSNFe.DadosBancarios2 WSCTe.DadosBancarios2 WSMDFe.DadosBancarios2 WSCargas.DadosBancarios2
    Agencia         string                                    optional nillable
    Banco           Banco                                     optional nillable
    DigitoAgencia   string                                    optional nillable
    NumeroConta     string                                    optional nillable
    PortadorConta   Pessoa                                    optional nillable
    TipoContaBanco  TipoContaBanco (Embarcador.Enumeradores)  optional
list ArrayOfDadosBancarios   DadosBancarios                 WSNFe WSCTe WSMDFe WSCargas

contract Banco                        WSNFe.Banco2 WSCTe.Banco2 WSMDFe.Banco2 WSCargas.Banco2
    CodigoBanco  string              optional nillable
    NomeBanco    string              optional nillable

contract Certificado                  WSNFe.Certificado2 WSCTe.Certificado2 WSMDFe.Certificado2 WSCargas.Certificado2
    CertificadoAtivo  boolean             optional
    DataFim           dateTime            optional
    DataInicio        dateTime            optional
)";

} // namespace tulva::tms::contracts
