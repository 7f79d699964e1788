#pragma once

#include <QList>
#include <QMap>
#include <QString>

#include <optional>

namespace tulva::payables::detail {

// The payable detail window's rules apart from its window (TF_Titulo_Pagar_Detalhe): the origin
// group's items, what each origin does, the control states of the show step as one table, and the
// number's character replacement. Table tests in tests/payables/RegrasDetalhePagarTest.cpp.

// One item of the origin group: the ORIGEM value and its caption.
struct ItemOrigem {
    QString valor;
    QString legenda;
};
// Seven items, or eight with "Acadêmico" (index 5) when UTILIZA_ACADEMICO is 1; an item's
// position is its radio button's index.
QList<ItemOrigem> ItensOrigem(bool academico);
// The index of an ORIGEM value among the items; -1 when it is none of them.
int IndiceOrigem(const QString& origem, bool academico);

// What choosing an origin does in the window: the "Nota Entrada" tab shown, the company locked,
// "M" written when chosen, and whether the entry notes listed are to be unlinked (index above 2).
struct EfeitoOrigem {
    bool abaNotaEntrada = false;
    bool travaEmpresa = false;
    bool escreveM = false;
    bool desvinculaNotas = false;
};
EfeitoOrigem EfeitoDaOrigem(int indice, bool academico);

// The number as it is stored: "$", "@", "^", "`", "~", "ª", "´" and "º" become "."; the accented
// vowels lose their accent; every other character (ç and Ç included) stays.
QString TrocaCaracteresNumero(const QString& numero);

// A control's state as the show step leaves it; what a step does not set stays as the window
// has it.
enum class Cor { Branco, FaceBotao, Menu };
struct EstadoControle {
    std::optional<bool> habilitado;
    std::optional<bool> gravavel;
    std::optional<bool> visivel;
    std::optional<Cor> cor;
    std::optional<QString> legenda;
    // For a panel or the page control: every input inside locked or unlocked as a whole
    // (frame::HabilitaControles), applied before the controls' own states.
    std::optional<bool> conteudo;
};
// By control name; the origin group's buttons are "RG_Origem/0" ... (BotaoOrigem).
using TabelaControles = QMap<QString, EstadoControle>;
QString BotaoOrigem(int indice);

// Everything the show step reads.
struct EntradaDetalhe {
    bool inserindo = false;               // the list's row is being inserted
    bool editando = false;                // ... or edited (neither: a view)
    QString origem;                       // ORIGEM (an empty one counts as "M" in edit or insert)
    QString situacaoAprovacao;            // SITUACAO_APROVACAO
    bool aprovacaoPagamento = false;      // CONFIG_TULVA.APROVACAO_PAGAMENTO is 1
    bool replicacaoDados = false;         // CONFIG_TULVA.UTILIZA_REPLICACAO_DADOS is 1
    bool academico = false;               // CONFIG_TULVA.UTILIZA_ACADEMICO is 1
    bool metodoC = false;                 // CONFIG_TULVA.CALCULO_FATURAMENTO is "METODO_C"
    int planoContasUnificado = 0;         // CONFIG_TULVA.PLANO_CONTAS_UNIFICADO
    bool ativaOuDesativa = true;          // the opener's AtivaOuDesativa
    bool alteraTituloPagar = false;       // PARAMETROS.ALTERA_TITULO_PAGAR of the title's company not 0
    std::optional<bool> alteraDistribuicao; // FUNCIONARIO.ALTERAR_DISTRIBUICAO of the user, when a row exists
    bool notaEntradaAberta = false;       // the entry-note window is open
    bool notaEntradaFechado = false;      // v_nota_entrada_fechado
    bool tributacaoEntrada = false;       // SEQUENCIAL_TRIBUTACAO_ENTRADA filled
    bool listaVisivel = false;            // the list window is showing
    bool devolucao = false;               // the list serves the goods-return wizard
    bool tituloDaLista = false;           // the list's `titulo` flag
    bool integradoDataflex = false;       // DATA_INTEGRACAO filled and NUMERO_RECNO_DATAFLEX not 0
    bool recnoDataflex = false;           // NUMERO_RECNO_DATAFLEX filled
    int diasAteVencimentoOriginal = 0;    // DATA_VENCIMENTO_ORIGINAL minus the server date
    bool contratoCambio = false;          // the list's CONTRATO_CAMBIO not 0
    bool temHistoricoPagamento = false;   // the payment history has rows
    bool localCobranca = false;           // the user's collection-place parameter has a row (origin M)
    bool dataEmissaoTypavel = false;      // the list's habilitarDataEmissao for the row
    bool temCancelamentoPagFor = false;   // the PagFor cancellation history has rows
    bool temConversao = false;            // the conversion's destination query has rows
    bool temAdiantamentos = false;        // advance titles paid this title
};

// The origin the show step works with: an empty ORIGEM in edit or insert state is "M".
QString OrigemEfetiva(const EntradaDetalhe& e);

// The control states of the show step, its steps in their order (a later one overrides an earlier
// one): the new title's and the approval workflow's controls, AtivaDesativaControle, the METODO_C
// local rule, return mode, the company's replication rule, the currency by the payment history,
// the collection place, the origin buttons, payroll titles locked but the payment-file
// observation, the advance title's locks, desabilita_origem_avulso, the list's own key-data lock,
// the closed entry note or tax title, habilita_origem_previsao, the tabs shown by their rows,
// origin T without "&Novo", origin M's company and supplier, the colours and Habilita_Data_Emissao.
TabelaControles EstadoControles(const EntradaDetalhe& e);

// AtivaDesativaControle alone, over a table (so the window may run it again).
void AtivaDesativaControle(const EntradaDetalhe& e, TabelaControles& t);
// desabilita_origem_avulso: while the list shows, a D or P title may only choose "Outras Despesas".
void desabilita_origem_avulso(const EntradaDetalhe& e, TabelaControles& t);
// habilita_origem_previsao: a forecast being edited with approval N or V reopens its key data;
// of the origins only "Outras Despesas" stays selectable.
void habilita_origem_previsao(const EntradaDetalhe& e, TabelaControles& t);
// Local_Cobranca_Usuario's effect on the local field: locked in menu colour when the user has a
// collection place (origin M), enabled and white otherwise.
void Local_Cobranca_Usuario(const EntradaDetalhe& e, TabelaControles& t);
// Habilita_Data_Emissao: the emission date enabled as the list decides, white or button face.
void Habilita_Data_Emissao(const EntradaDetalhe& e, TabelaControles& t);

// The control names the rules set (the window names its controls so).
namespace nomes {
inline constexpr const char* Local = "DBEdit13";
inline constexpr const char* B_Local = "B_Local";
inline constexpr const char* Empresa = "DBEdit20";
inline constexpr const char* B_Empresa = "b_Empresa";
inline constexpr const char* Especie = "DBEdit15";
inline constexpr const char* B_Especie = "B_Especie";
inline constexpr const char* Numero = "DBEdit1";
inline constexpr const char* Fornecedor = "DBEdit2";
inline constexpr const char* B_Fornecedor = "b_Fornecedor";
inline constexpr const char* Contrato = "DBEdit18";
inline constexpr const char* B_Contrato = "B_Contrato";
inline constexpr const char* LblContrato = "lblContrato";
inline constexpr const char* Documento = "dbdtDocumento";
inline constexpr const char* B_Matricula = "b_Matricula";
inline constexpr const char* LblDocumento = "lblDocumento";
inline constexpr const char* Origem = "RG_Origem";
inline constexpr const char* Emissao = "DBDateEdit1";
inline constexpr const char* LblEmissao = "lblEmissao";
inline constexpr const char* VencimentoOriginal = "DBDateEdit2";
inline constexpr const char* Vencimento = "DBDateEdit3";
inline constexpr const char* Moeda = "DBEdit4";
inline constexpr const char* B_Indice = "b_indice";
inline constexpr const char* Valor = "DBEdit7";
inline constexpr const char* Multa = "DBEdit8";
inline constexpr const char* MultaPerc = "dbMultaPerc";
inline constexpr const char* MoraDiaria = "DBEdit9";
inline constexpr const char* MoraPerc = "dbMoraPerc";
inline constexpr const char* ValorJuros = "DBEdit12";
inline constexpr const char* TaxaBoleto = "dbEdtTaxaBoleto";
inline constexpr const char* Desconto = "AdrockDBCalcEdit4";
inline constexpr const char* TipoDesconto = "DBComboBox1";
inline constexpr const char* DataDesconto = "DBDateEdit4";
inline constexpr const char* DescontoDiario = "DBEdit16";
inline constexpr const char* Banco = "DBEdit10";
inline constexpr const char* B_Banco = "b_Banco";
inline constexpr const char* NumeroTituloBanco = "DBEdit11";
inline constexpr const char* Despesas = "DBEdit14";
inline constexpr const char* Observacao = "DBMemo1";
inline constexpr const char* ObservacaoPagFor = "DBMemo2";
inline constexpr const char* Cabecalho = "pnlCabecalho";
inline constexpr const char* Abas = "PageControl1";
inline constexpr const char* TS_NotaEntrada = "TS_NotaEntrada";
inline constexpr const char* TS_CancelamentoPagFor = "TS_CancelamentoPagFor";
inline constexpr const char* TS_Conversao = "TS_Conversao";
inline constexpr const char* TS_Adiantamentos = "TS_Adiantamentos";
inline constexpr const char* PnlTabela = "pnlTabela";
inline constexpr const char* B_Novo = "B_Novo";
inline constexpr const char* Novo1 = "Novo1";
inline constexpr const char* B_GerarParcelas = "B_GerarParcelas";
inline constexpr const char* B_AdicionaCusto = "B_AdicionaCusto";
inline constexpr const char* B_ModificaCusto = "B_ModificaCusto";
inline constexpr const char* B_ExcluiCusto = "B_ExcluiCusto";
inline constexpr const char* B_AdicionaModalidade = "B_AdicionaModalidade";
inline constexpr const char* B_ModificaModalidade = "B_ModificaModalidade";
inline constexpr const char* B_ExcluiModalidade = "B_ExcluiModalidade";
inline constexpr const char* B_AdicionaOcorrencia = "B_AdicionaOcorrencia";
inline constexpr const char* B_ExcluiOcorrencia = "B_ExcluiOcorrencia";
inline constexpr const char* TS_Ocorrencias = "TS_Ocorrencias";
inline constexpr const char* GridAnexos = "grdAnexos";
} // namespace nomes

} // namespace tulva::payables::detail
