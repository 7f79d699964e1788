#pragma once

// The rules of the freight bill windows as plain functions: the register's button states, the
// freight value, the ICMS and the totals of the editor, the CFOP as shown and typed, the
// numbering of a new bill, the CFOP's preconditions, the note model's rule, the observation
// inserts and the save checks of a bill as one ordered table. No database and no window: the
// windows read the facts, ask these functions and act on what they answer.

#include "platform/Messages.h"

#include <QDateTime>
#include <QString>
#include <QStringList>
#include <QVariant>

#include <optional>
#include <vector>

namespace tulva::integrations::freight {

// ---------------------------------------------------------------------------------------------
// The company's freight parameters (TULVA_VEN.PARAMETROS joined to its freight supplier)

struct ParametrosFrete {
    bool existe = false; // false: the company has no freight supplier, every flag reads 0
    QVariant fornecedorTituloFrete;
    QVariant idEntidadeFornecedor;
    QString serie;
    QString observacaoCtrc;
    int icmsPagoTomador = 0;
    QString especieNotaFrete;
    QString serieNotaFrete;
    int controlaCtrcEmpresa = 0;
    int utilizaCte = 0;
    int identificacaoAmbienteCte = 0;
    QString serieCte;
};

// The three modes of the freight windows: CT-e in use (UTILIZA_CTE 1), CT-e in production (and
// IDENTIFICACAO_AMBIENTE_CTE 1), no CT-e (anything else).
enum class ModoCTe { SemCTe, CTe, CTeProducao };
ModoCTe ModoDoCTe(const ParametrosFrete& p);

// ---------------------------------------------------------------------------------------------
// The register's buttons

struct LinhaRegistro {
    ModoCTe modo = ModoCTe::SemCTe;
    bool temLinha = false; // the list stands on a bill
    QString situacao;      // SITUACAO of the current bill
    int liberado = 0;      // LIBERADO of the current bill
    bool semAlteracao = false; // get_NO_UPDATE: the user may not change bills
    bool semExclusao = false;  // get_NO_DELETE
};

struct EstadoBotoes {
    bool exclui = false;
    bool imprime = false;
    bool visualiza = false;
    bool cancelar = false;
    bool liberar = false;
    bool manifesto = false;
    bool imprimeManifesto = false;
    bool liberacaoVisivel = false; // "Libera&r p/ Emissão" / "Libera&r p/ Alteração"
    bool liberacao = false;
    QString legendaLiberacao;
};

// "&Exclui" for a pending bill; the release button shown with CT-e in use, captioned by LIBERADO;
// "&Imprime" for a pending bill, "&Liberar" for one that is not, "&Cancelar" and the manifest
// buttons for a printed one, "&Visualiza" without CT-e; CT-e production disables "&Visualiza",
// "&Cancelar", "&Liberar" and the manifest buttons. Cancelling, returning to pending and both
// releases change the bill and its documents, so they also need the update right.
EstadoBotoes EstadoDosBotoes(const LinhaRegistro& linha);

// The cargo manifest list's buttons for its current manifest: "&Altera", "&Exclui" and "&Imprime"
// for a generated one ('G'; "&Exclui" also needs the delete right), "Liberar" for one that is not,
// "Cancelar" for one not cancelled. Both change the manifest, so they also need the update right.
struct EstadoBotoesManifesto {
    bool altera = false;
    bool exclui = false;
    bool imprime = false;
    bool liberar = false;
    bool cancelar = false;
};
EstadoBotoesManifesto EstadoDoManifesto(bool temLinha, const QString& situacao, bool semAlteracao, bool semExclusao);

inline QString LegendaLiberaEmissao() { return QStringLiteral("Libera&r p/ Emissão"); }
inline QString LegendaLiberaAlteracao() { return QStringLiteral("Libera&r p/ Alteração"); }

// ---------------------------------------------------------------------------------------------
// The editor's values

// "Valor do Frete": the freight weight in tons times the value per ton, rounded to 3 decimals and
// then to 2 (halves to even each time); without a value per ton or a weight, the value typed.
double ValorDoFrete(double pesoFrete, double valorTonelada, double valorDigitado);

// BASE_CALCULO is the sum of the freight value and the extra charges; VALOR_TOTAL the same plus
// the ICMS when the taker pays it (ICMS_PAGO_TOMADOR not 0). Sums of cents.
struct Composicao {
    double subtotal = 0;
    double secCat = 0;
    double despesas = 0;
    double pedagio = 0;
    double outros = 0;
    double icms = 0;
};
struct Totais {
    double baseCalculo = 0;
    double total = 0;
};
Totais CalculaTotal(const Composicao& c, bool icmsPagoTomador);

// VALOR_ICMS: the base times the rate in percent, to cents (halves to even).
double ValorIcms(double baseCalculo, double aliquota);

// The CFOP as the register shows it: the whole number ("5353"), or one decimal when it has a
// fraction ("5353.1"); empty for none.
QString TextoCFOP(const QVariant& cfop);
// A CFOP as typed or shown (comma or point); nullopt for a text that is no number, Null for empty.
std::optional<double> LeCFOP(const QString& texto);

// ---------------------------------------------------------------------------------------------
// The number of a new bill

// IDENTIFICACAO_AMBIENTE_CTE 2: the highest number plus one, among the company's bills
// (CONTROLA_CTRC_EMPRESA 1) or among those of every company sharing the numbering (0 or empty);
// CT-e in production: TULVA_MAT.GERAR_NUMERO_CTE; anything else: no number is read, the bill is 1.
enum class Numeracao { MaiorDaEmpresa, MaiorCompartilhado, NumeroCTe, Primeiro };
Numeracao EscolheNumeracao(const ParametrosFrete& p);
// Whose bills a typed number must not repeat: the company's (its own numbering or the CT-e
// counter), or every company's sharing the numbering.
bool NumeracaoDaEmpresa(const ParametrosFrete& p);
// The series of a new bill: SERIE_CTE in production, else the series of the company's category
// for outgoing freight, "U" when there is none.
QString SerieNova(const ParametrosFrete& p, const QString& serieCategoria);

// ---------------------------------------------------------------------------------------------
// The CFOP of the two states (Frete_Natureza_Operacao)

// Why the CFOP cannot be looked up: the sender's or the recipient's state missing ("" or "-"),
// or who pays out of 0..3; nullopt when it can.
std::optional<QString> RecusaNaturezaOperacao(const QVariant& quemPaga, const QString& ufRemetente, const QString& ufDestinatario);

// ---------------------------------------------------------------------------------------------
// The notes a bill carries

// All notes of one bill share one model: a note of another model than the first stored note of
// the bill is refused with this message (the description of the stored model); nullopt when
// none is stored or the models agree.
std::optional<QString> RecusaModeloNota(const QString& modeloNovo, const QString& modeloGravado, const QString& descricaoGravada);
// What a note model is called in the list.
QString DescricaoModelo(const QString& modelo);

// ---------------------------------------------------------------------------------------------
// The observation inserts

// The standard observation fits while the text holds at most 92 characters.
bool CabeObservacaoPadrao(const QString& observacao);
inline QString SemEspacoObservacao() { return QStringLiteral("Não há espaço suficiente para colar a Observação padrão!!!"); }
// The text appended, as a new line, to the observation.
QString AcrescentaLinha(const QString& observacao, const QString& linha);
// The conservation condition of the transported note's first kept product (its description,
// "CONGELADO" or "RESFRIADO"), for the company's own note only; empty otherwise.
QString CondicaoConservacao(const QString& primeiraConservacao, int notaPropria);

// ---------------------------------------------------------------------------------------------
// The save checks of a bill

// What the checks look at, read by the editor before the save.
struct DadosGravacao {
    bool utilizaCte = false;
    QVariant numero;
    QVariant dataEmissao;
    QString numeroEmUso; // the other bill that holds the number ("" when none)
    QVariant cidadeColeta;
    QVariant totalFatura;
    QVariant cidadeEntrega;
    QVariant remetente;
    QVariant destinatario;
    QVariant situacaoTributaria;
    bool situacaoComReducao = false; // its CODIGO_TIPO_REDUCAO is not 0
    QVariant aliquotaReducao;
    QVariant cfop;
    QVariant quemPaga;
    QVariant veiculo;
    bool situacaoTributariaExiste = true;
    QVariant naturezaCarga;
    bool cfopExiste = true;   // of TULVA_MAT.NATUREZA_OPERACAO with OPERACAO 'S'
    QVariant viagem;
    bool viagemConfere = true; // the trip was made with the bill's plate and driver
    bool rntrcVazio = false;   // of the bill's vehicle
    bool registro70 = false;   // the outgoing-freight category feeds the Sintegra record 70
    QVariant serieNfTransportada;
    QVariant emissaoNfTransportada;
    QVariant totalNfTransportada;
    QVariant modeloNfTransportada;
};

// The pages of the editor.
enum Pagina { PaginaNenhuma = -1, PaginaCTRC = 0, PaginaDadosAdicionais = 1, PaginaNotaFiscal = 2 };

// One check: when it holds, its message is shown in its kind of box; a refusal brings its page to
// the front, focuses its field and stops the save; a confirmation stops it only on No.
struct Checagem {
    bool (*vale)(const DadosGravacao&);
    QString mensagem; // "%1" takes numeroEmUso
    platform::MessageKind tipo;
    Pagina pagina;
    QString campo; // empty: nothing is focused
};

// Every check, in the order the save runs them.
const std::vector<Checagem>& ChecagensGravacao();
// The first check from `desde` on that holds; -1 when none does.
int ProximaChecagem(const DadosGravacao& dados, int desde = 0);
// The message of a check for these values.
QString MensagemChecagem(const Checagem& c, const DadosGravacao& dados);

// Empty or 0: what the checks call a missing value.
bool Vazio(const QVariant& valor);


// ---------------------------------------------------------------------------------------------
// The title step of printing and of the release for issue

// What the register reads of a bill before its documents are generated.
struct FatosTitulo {
    bool coligada = false;  // the payer and the freight-title supplier are both group companies
    bool titulos = false;   // CONFIG_TULVA.GERAR_TITULO_FRETE_CTRC 1
    bool terceiros = false; // an outside party pays and the company takes receivables for it
    int incluiTituloPagar = 0; // of the bill's cargo nature
    friend bool operator==(const FatosTitulo&, const FatosTitulo&) = default;
};

// What follows from them: whether the title dialog is shown, which of its groups and the
// payable due date it shows and how the payable group is captioned, and which sides the
// generation passes to GERA_NOTA (a side not used goes with 0 or empty values).
struct PlanoTitulo {
    bool dialogo = false;
    bool grupoPagar = false;
    bool grupoReceber = false;
    bool vencimentoPagar = false;
    QString legendaPagar;
    bool ladoPagar = false;
    bool ladoReceber = false;
};
PlanoTitulo PlanejaTitulo(const FatosTitulo& f);

// The title data the dialog fills, kept by the register for one print or release.
struct DadosTitulo {
    QString objetoCustoPagar;
    QString observacaoPagar;
    QDateTime vencimentoPagar;
    QString contaPagar;
    QString objetoCustoReceber;
    QString especieCobranca;
    QDateTime vencimentoReceber;
    QString observacaoReceber;
    QString contaReceber;
};

// Why the title data stop the operation once the dialog closed with OK (the payable cost object
// of an affiliate freight whose nature includes the payable title; the charge species unless the
// freight is affiliate outside titles mode); nullopt when they do not.
struct RecusaTitulo {
    QString mensagem;
    platform::MessageKind tipo;
};
std::optional<RecusaTitulo> RecusaDadosTitulo(const FatosTitulo& f, const DadosTitulo& d);
inline QString TituloCancelado() { return QStringLiteral("Processo Cancelado!\rO frete não será impresso."); }

// The values GERA_NOTA receives for one bill. A side in use sends the dialog's values (the
// payable due date the chosen one in titles mode, else `agora`); a side not in use sends 0, empty
// texts and `agora`. The payable account and cost object are numbers: a text that is no number
// is refused with a conversion error (an empty cost object goes as Null).
struct ValoresGeraNota {
    QVariant objetoCustoPagar;
    QString observacao;
    QDateTime vencimentoPagar;
    QVariant objetoCustoReceber;
    QString especieCobrancaReceber;
    QDateTime vencimentoReceber;
    QString observacaoReceber;
    QString empenhoReceber;
    QVariant empenhoPagar;
};
ValoresGeraNota ValoresDaGeraNota(const FatosTitulo& f, const DadosTitulo& d, const QDateTime& agora);

// The payable group's caption.
inline QString LegendaTituloPagar() { return QStringLiteral("Título a Pagar"); }
inline QString LegendaNotaEntrada() { return QStringLiteral("Nota de Entrada"); }

// What an account's cost centres make of the side's cost object (unified chart of accounts):
// filled with the one linked cost object and read only, editable, or cleared and read only.
enum class CustoDaConta { Preenche, Editavel, Limpa };
// possuiCentroCusto: the account's POSSUI_CENTRO_CUSTO (nullopt: no account row); vinculados:
// how many cost objects are linked to it.
CustoDaConta RegraCustoDaConta(std::optional<int> possuiCentroCusto, int vinculados);

// ---------------------------------------------------------------------------------------------
// The printed bill

// The bill's fields the observation block is made of.
struct ObservacaoFrete {
    QString observacao;
    QString rntrc;
    QString seguradora;
    QString apolice;
    QString averbacao;
    QVariant responsavelSeguro;
};
// The observation printed: the text without line breaks, then " RNTRC ", " SEGURADORA ",
// " APOLICE ", " AVERBACAO " with their values when they are not blank, and the party
// responsible for the insurance when there is an insurer, all on one line, trimmed.
QString TextoObservacaoImpressa(const ObservacaoFrete& o);
// The lines of the printed block: characters 1-54, then six slices of 56 (up to character 390).
QStringList LinhasObservacaoImpressa(const QString& texto);

} // namespace tulva::integrations::freight
