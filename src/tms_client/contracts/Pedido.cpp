// Embarcador.Pedido and Embarcador.Produtos: a product line as the platform receives it with an
// order, a load or a note (`Produto`, `MetroCubito`, `CodigocEAN` and `QtdPalet` as the platform
// spells them), its capacity divisions, and the small contracts that classify it: packaging,
// brand, separation line, purpose with its credit and debit accounts, storage address; and the
// delivery and sales channels of a document-transport stage. Every element optional, in the
// code-point order of the names. Coluna, Piso and Imuno are ints that may be sent nil.
#include "tms_client/contracts/Textos.h"

namespace tulva::tms::contracts {

extern const char* const kPedido = R"(
in Embarcador.Pedido

# The load send fills twelve elements of it and sets ProdutoLotes empty (tms::Produto).
contract Produto                      WSNFe.Produto2 WSCargas.Produto3
    Altura                            decimal                                                        optional
    AlturaCM                          decimal                                                        optional
    Atualizar                         boolean                                                        optional
    CSTICMS                           string                                                         optional nillable
    Camada                            decimal                                                        optional
    Canal                             string                                                         optional nillable
    CanalDistribuicao                 string                                                         optional nillable
    ClasseLogistica                   string                                                         optional nillable
    Codigo                            int                                                            optional
    CodigoDocumentacao                string                                                         optional nillable
    CodigoEAN                         string                                                         optional nillable
    CodigoGrupoProduto                string                                                         optional nillable
    CodigoNCM                         string                                                         optional nillable
    CodigoNFCI                        string                                                         optional nillable
    CodigoOrganizacao                 string                                                         optional nillable
    CodigoProduto                     string                                                         optional nillable
    CodigocEAN                        string                                                         optional nillable
    Comprimento                       decimal                                                        optional
    ComprimentoCM                     decimal                                                        optional
    DescricaoGrupoProduto             string                                                         optional nillable
    DescricaoProduto                  string                                                         optional nillable
    EnderecoProduto                   EnderecoProduto (Embarcador.Produtos)                          optional nillable
    Filiais                           list of Filiais (WebService.Pedido) item Filiais               optional nillable
    FinalidadeProduto                 FinalidadeProduto                                              optional nillable
    IdDemanda                         string                                                         optional nillable
    Imuno                             int                                                            optional nillable
    InativarCadastro                  boolean                                                        optional
    Largura                           decimal                                                        optional
    LarguraCM                         decimal                                                        optional
    Lastro                            decimal                                                        optional
    LinhaSeparacao                    LinhaSeparacao                                                 optional nillable
    MarcaProduto                      MarcaProduto                                                   optional nillable
    MetroCubito                       decimal                                                        optional
    Observacao                        string                                                         optional nillable
    ObservacaoCarga                   string                                                         optional nillable
    Organizacao                       list of Organizacao (WebService.Pedido) item Organizacao       optional nillable
    OrigemMercadoria                  string                                                         optional nillable
    PalletFechado                     boolean                                                        optional
    PesoLiquidoUnitario               decimal                                                        optional
    PesoTotalEmbalagem                decimal                                                        optional
    PesoUnitario                      decimal                                                        optional
    ProdutoDivisoesCapacidade         list of ProdutoDivisaoCapacidade item ProdutoDivisaoCapacidade  optional nillable
    ProdutoLotes                      list of Lote (Embarcador.NFe) item Lote                        optional nillable
    QtdPalet                          decimal                                                        optional
    Quantidade                        decimal                                                        optional
    QuantidadeCaixa                   int                                                            optional
    QuantidadeCaixaPorPallet          int                                                            optional
    QuantidadeCaixasVazias            int                                                            optional
    QuantidadeCaixasVaziasPlanejadas  int                                                            optional
    QuantidadeEmbalagem               decimal                                                        optional
    QuantidadePallet                  decimal                                                        optional
    QuantidadePlanejada               decimal                                                        optional
    QuantidadePorCaixa                int                                                            optional
    Setor                             string                                                         optional nillable
    SetorLogistica                    string                                                         optional nillable
    SiglaModalidade                   string                                                         optional nillable
    SiglaUnidade                      string                                                         optional nillable
    TemperaturaTransporte             string                                                         optional nillable
    TipoEmbalagem                     TipoEmbalagem                                                  optional nillable
    UnidadeMedida                     string                                                         optional nillable
    ValorDesconto                     decimal                                                        optional
    ValorTotal                        decimal                                                        optional
    ValorUnitario                     decimal                                                        optional
list ArrayOfProduto                   Produto              WSNFe WSCargas

contract ProdutoDivisaoCapacidade     WSNFe.ProdutoDivisaoCapacidade2 WSCargas.ProdutoDivisaoCapacidade2
    Capacidade           decimal                              optional
    Coluna               int                                  optional nillable
    Descricao            string                               optional nillable
    Piso                 int                                  optional nillable
    Quantidade           decimal                              optional
    QuantidadePlanejada  decimal                              optional
    UnidadeDeMedida      UnidadeDeMedida (Embarcador.Carga)   optional nillable
list ArrayOfProdutoDivisaoCapacidade  ProdutoDivisaoCapacidade   WSNFe WSCargas

contract TipoEmbalagem                WSNFe.TipoEmbalagem2 WSCargas.TipoEmbalagem2
    CodigoIntegracao  string   optional nillable
    Descricao         string   optional nillable

contract MarcaProduto                 WSNFe.MarcaProduto2 WSCargas.MarcaProduto2
    CodigoIntegracao  string   optional nillable
    Descricao         string   optional nillable

contract LinhaSeparacao               WSNFe.LinhaSeparacao2 WSCargas.LinhaSeparacao2
    CodigoIntegracao  string                     optional nillable
    Descricao         string                     optional nillable
    Filial            Filial (Embarcador.Filial) optional nillable
    NivelPrioridade   int                        optional
    Roteiriza         boolean                    optional

# One account plan for credit and debit is two objects, one held by each element.
contract FinalidadeProduto            WSNFe.FinalidadeProduto2 WSCargas.FinalidadeProduto2
    CodigoIntegracao   string                                   optional nillable
    Descricao          string                                   optional nillable
    PlanoContaCredito  PlanoDeConta (Embarcador.Financeiro)     optional nillable
    PlanoContaDebito   PlanoDeConta (Embarcador.Financeiro)     optional nillable

# The delivery and sales channels of a stage of the document-transport interface.
contract CanalEntrega                 WSCargas.CanalEntrega2
    CodigoIntegracao  string                     optional nillable
    Descricao         string                     optional nillable
    Filial            Filial (Embarcador.Filial) optional nillable

contract CanalVenda                   WSCargas.CanalVenda2
    CodigoIntegracao  string                     optional nillable
    Descricao         string                     optional nillable
    Filial            Filial (Embarcador.Filial) optional nillable

# A warehouse of the load; the part of a load's freight falling on one product of one note,
# with its components (ValorRateadoComponete as the platform spells it).
contract Deposito                     WSCargas.Deposito2
    CodigoIntegracao   string                                               optional nillable
    Descricao          string                                               optional nillable

contract RateioFreteProduto           WSCargas.RateioFreteProduto2
    ChaveNFe                   string                                       optional nillable
    CodigoProduto              string                                       optional nillable
    DescricaoProduto           string                                       optional nillable
    ListaRateioComponentes     list of RateioFreteProdutoComponentes item RateioFreteProdutoComponentes   optional nillable
    NumeroCarga                string                                       optional nillable
    NumeroPedido               string                                       optional nillable
    ValorRateado               decimal                                      optional
    ValorRateadoFreteLiquido   decimal                                      optional
    ValorRateadoICMS           decimal                                      optional
    ValorRateadoValePedagio    decimal                                      optional

contract RateioFreteProdutoComponentes   WSCargas.RateioFreteProdutoComponentes2
    CodigoIntegracaoComponente   string                                     optional nillable
    DescricaoComponente          string                                     optional nillable
    ValorRateadoComponete        decimal                                    optional
list ArrayOfRateioFreteProdutoComponentes   RateioFreteProdutoComponentes   WSCargas

in Embarcador.Produtos

contract EnderecoProduto              WSNFe.EnderecoProduto2 WSCargas.EnderecoProduto2
    CodigoIntegracao  string                     optional nillable
    Descricao         string                     optional nillable
    Filial            Filial (Embarcador.Filial) optional nillable
    NivelPrioridade   int                        optional
)";

} // namespace tulva::tms::contracts
