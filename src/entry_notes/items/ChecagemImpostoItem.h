#pragma once

#include <QDate>
#include <QString>
#include <QVariant>

#include <optional>

namespace tulva::platform {
class Connection;
}

namespace tulva::entry_notes::items {

// The item's tax checks: each a decision from the row it reads (situation, CFOP, credit, supplier)
// to its verdict, its message and the states of the item form's edits it is handed, with the read
// apart (one bound statement, one row). The window applies the states and shows the message; a
// failing check changes no control. Rate edit opened: white and enabled; closed: menu-grey,
// disabled, rate and value set to 0. Value edit released: light yellow with a black font; not
// released: button-grey with a grey font.

// The state of a value edit and its release box after a check.
struct EstadoLiberado {
    bool caixaHabilitada = false; // a disabled box is also unchecked
    bool destacado = false;       // light yellow / black, else grey / grey
    bool somenteLeitura = false;
};

struct ChecagemSituacao {
    bool ok = true;
    QString mensagem;                     // shown when not empty (error dialog)
    std::optional<bool> aliquotaAberta;   // nothing: the rate edits as they were
    std::optional<EstadoLiberado> valor;  // the (first) value edit and box; nothing without a box
    std::optional<EstadoLiberado> valor2; // the COFINS value edit and box
};

// A tax situation's row; encontrada false when the code is not registered.
struct SituacaoLida {
    bool encontrada = false;
    QString operacao;        // "E" entry
    int tipoTributacao = 0;  // CODIGO_TIPO_TRIBUTACAO
    int diferimento = 0;     // DIFERIMENTO (ICMS)
    int aliquotaZero = 0;    // TRIBUTADO_ALIQUOTA_ZERO (IPI, PIS/COFINS)
};

// The value edit of a released value: read-only unless its box is checked.
std::optional<EstadoLiberado> HabilitaCampoLiberado(std::optional<bool> caixaMarcada);
// A value computed from a base and a rate: the box only while both are above 0, the value typed
// only with the box checked.
std::optional<EstadoLiberado> HabilitaValorLiberado(double base, double aliquota, std::optional<bool> caixaMarcada);

struct EntradaIcms {
    QString situacao;
    bool valida = false;               // save time: the rate and value messages
    double aliquota = 0, valor = 0;
    int transferencia = 0;             // the category's NOTA_TRANSFERENCIA_ICMS
    int regimeEspecial = 0;            // the category's POSSUI_REGIME_ESPECIAL
    int ressarcimentoSt = 0;           // the category's RESSARCIMENTO_ST
    std::optional<bool> caixaMarcada;  // chkLiberadoICMS; nothing without the box
};
// Fails only for an unregistered situation; the rate and value messages of a taxed situation
// warn and the check passes. "090" in a transfer or special-regime category keeps the rate open.
ChecagemSituacao ValidaSituacaoTributariaICMS(const SituacaoLida& s, const EntradaIcms& e);

struct EntradaIpi {
    bool valida = false;
    double aliquota = 0, valor = 0;
    std::optional<bool> caixaMarcada; // chkLiberadoIPI
};
ChecagemSituacao ValidaSituacaoTributariaIPI(const SituacaoLida& s, const EntradaIpi& e);

struct EntradaPisCofins {
    QString situacao;
    bool valida = false;
    double aliquotaPis = 0, valorPis = 0, aliquotaCofins = 0, valorCofins = 0;
    std::optional<bool> caixaPis, caixaCofins;
};
// Types 1 and 3 open the four edits, type 2 and a zero-rate situation close them; any other type
// is refused with a message that names the situation (it used to fail with none, and the save
// then stopped without a reason).
ChecagemSituacao ValidaSituacaoTributariaPisCofins(const SituacaoLida& s, const EntradaPisCofins& e);

struct Verdito {
    bool ok = true;
    QString mensagem;
};
struct CfopLido {
    bool encontrado = false;
    QString operacao;
};
Verdito ValidaCFOPEntrada(const CfopLido& cfop);

struct ChecagemCredito {
    bool ok = true;
    QString descricao; // the description field's new text, empty when refused
    QString mensagem;
};
// The credit type (base) among those linked to the CFOP: its description, or a refusal naming the
// CFOP as a plain number.
ChecagemCredito ValidaTipoCreditoCFOP(const std::optional<QString>& descricao, const QVariant& cfop);
ChecagemCredito ValidaBaseCreditoCFOP(const std::optional<QString>& descricao, const QVariant& cfop);

struct PessoaFisicaLida {
    QString tipoEntidade;      // "F" natural person
    int permitePessoaFisica = 0;
};
extern const char* const kTituloAtencao; // "..:: Atenção ::.."
// False when the supplier is a natural person and the situation does not allow it; a supplier or
// situation not found is allowed. The warning's text for a refusal.
bool PermitePessoaFisicaPisCofins(const std::optional<PessoaFisicaLida>& linha);
QString MensagemPessoaFisica(const QString& situacao);

// ---- the reads, each one bound statement

SituacaoLida LeSituacaoIcms(platform::Connection& banco, const QString& situacao);
SituacaoLida LeSituacaoIpi(platform::Connection& banco, const QString& situacao);
SituacaoLida LeSituacaoPisCofins(platform::Connection& banco, const QString& situacao);
// The category's RESSARCIMENTO_ST; a category text that is no number is 0.
int LeRessarcimentoSt(platform::Connection& banco, const QString& categoria);
CfopLido LeCfop(platform::Connection& banco, const QVariant& cfop);
std::optional<QString> LeTipoCreditoCfop(platform::Connection& banco, const QVariant& cfop, const QVariant& codigo);
std::optional<QString> LeBaseCreditoCfop(platform::Connection& banco, const QVariant& cfop, const QVariant& codigo);
std::optional<PessoaFisicaLida> LePessoaFisica(platform::Connection& banco, const QString& situacao, const QVariant& fornecedor);
// NVL(LIMINAR_EXCLUIR_ICMS_BASE_PIS, 0) of the supplier, 0 when not found.
int LiminarExcluiIcmsBasePis(platform::Connection& banco, const QVariant& fornecedor);

// What picks the DIFAL form of an item.
struct ConsultaFormaDifal {
    QString situacao;           // ICMS situation
    QString ufOrigem, ufDestino; // the note's supplier UF and the company's UF
    QVariant fornecedor, material, categoria;
    QVariant naturezaEstabelecimento, enquadramentoEstabelecimento, classificacaoFiscal, cfop;
    QDate dataEntrada;
};
// The form of calculation: the automatic tax rules (ranked by which of nature, enquadramento and
// classification they fill, when the automatic entry taxes are on), then the fiscal class's
// exception, then the supplier's form; "U" when none has a row, empty when the winner's form is Null.
QString BuscaFormaCalculoDifal(platform::Connection& banco, const ConsultaFormaDifal& c);
// |internal − origin|, a Null rate counting as 0, computed by the database.
double DiferencialAliquota(platform::Connection& banco, const QVariant& aliquotaInterna, const QVariant& aliquotaOrigem);

struct EntradaDifal {
    QString forma;
    QVariant valorMercadoria, diferencial, aliquotaOrigem, aliquotaInterna;
    int liberaBase = 0;     // 1: the typed base stands
    QVariant baseDigitada;
};
// TULVA_MAT.PKG_ITEM_ENTRADA's functions, called with their parameters' names; 0 without a row.
double CalculaBaseDifAliquota(platform::Connection& banco, const EntradaDifal& e);
double CalculaValorDifAliquota(platform::Connection& banco, const EntradaDifal& e, const QVariant& baseDifal);
struct Difal {
    double valor = 0, base = 0;
};
Difal CalculaDifal(platform::Connection& banco, const EntradaDifal& e);

} // namespace tulva::entry_notes::items
