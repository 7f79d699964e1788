#pragma once

// The batch customer checks run before a romaneio is invoiced and when its orders go to
// shipping: the two twins as one design with a table of their differences, the outcome of each
// registry answer as data, and the check over a romaneio's orders (the rows it writes, the
// coloured table it appends, the fields its caller reads).

#include "fiscal_docs/lookups/ConsultaSefaz.h"
#include "platform/Connection.h"

#include <QColor>
#include <QString>
#include <QStringList>

class QTextEdit;

namespace tulva::fiscal_docs::lookups {

// Which twin runs the check.
enum class GemeoConsulta { Faturamento, Expedicao };

// What a twin does otherwise: the orders it selects, the situation column it writes, the cell of
// a customer that is not a legal entity and the box it holds before the first check.
struct DiferencasGemeo {
    QString sqlPedidos;          // the romaneio's orders, :romaneio
    QString sqlSituacao;         // the order's situation, :situacao and :pedido
    QString celulaNaoJuridica;   // the cell of a private person
    QStringList caixaInicial;    // the lines held before the first check
};
const DiferencasGemeo& Diferencas(GemeoConsulta gemeo);

inline const QColor kPretoTabela{0, 0, 0};
inline const QColor kVerdeTabela{0, 128, 0};
inline const QColor kVermelhoTabela{255, 0, 0};

inline constexpr auto kOcorrenciaConsultada = u"Consulta Automática Sefaz";
inline constexpr auto kOcorrenciaSemConexao =
    u"Não foi possível efetuar a consulta na Sefaz no momento da Expedição por problemas com conexão na Internet.";

// What one registry outcome does to an order.
struct DesfechoPedido {
    QString historico;    // the occurrence's text
    QString situacao;     // H, B or N
    QString celula;       // the table's last two cells
    QColor cor;
    bool bloqueia = false;      // a block history row, the customer in sMsg, `bloqueado`
    bool naoConsultado = false; // counted in qtdeNaoConsultado
};
// By ConsultaCNPJ's result; `statusLido` whether the answer carried a status: a -1 without one
// (a failed call, missing settings) is an order not consulted, not an exempt one.
DesfechoPedido Desfecho(int resultado, bool statusLido);

// The table's lines: the separator, the header, one order's prefix
// ("|" + order "%8d" + "|" + customer "%8d" + "-" + the 22-character fantasy name + "|").
QString SeparadorTabela();
QString CabecalhoTabela();
QString PrefixoLinha(qint64 pedido, qint64 cliente, const QString& fantasia22);

// The check of one romaneio's orders through the shared registry worker.
class VerificacaoClienteSefaz {
public:
    VerificacaoClienteSefaz(platform::Connection& banco, GemeoConsulta gemeo, ConsultaSefaz& registro);

    // The result box (a read-only rich text) the lines are appended to, each in its colour;
    // without one nothing is shown. The progress: its maximum, then one step an order.
    void setResultado(QTextEdit* caixa) { caixa_ = caixa; }
    std::function<void(int maximo)> progressoMaximo;
    std::function<void()> progressoPasso;
    std::function<void(const QString&)> rotulo;

    // Runs the check: the fields cleared, the orders walked, their rows written (per order under a
    // savepoint, so a failure leaves that order as it was and writes the red error line).
    void executaConsultaSefaz(double romaneio);

    bool bloqueado = false;
    double qtdeNaoConsultado = 0;
    QString sMsg;

private:
    void linha(const QString& texto, const QColor& cor);
    platform::Connection& banco_;
    GemeoConsulta gemeo_;
    ConsultaSefaz& registro_;
    QTextEdit* caixa_ = nullptr;
};

// Whether a romaneio has orders whose customers are to be checked (a category without the setting
// counts): the dialog is shown only then.
bool RomaneioTemPedidosAConsultar(platform::Connection& banco, double romaneio);

} // namespace tulva::fiscal_docs::lookups
