// The layouts' nested routines and the rules every layout shares.
#include "layouts/base/RotinasNota.h"

#include "frame/Texto.h"
#include "platform/Numbers.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts {

// The last argument turns truncation off, so a longer text keeps all its characters: "12" at width
// 5 gets three blanks in front, "123456" stays whole.
QString PreencheBrancos(const QString& texto, int largura) { return texto.rightJustified(largura, u' ', false); }

void ImprimeObservacao(platform::MatrixPrinter& impressora, EstadoNota& estado, const QString& texto, int largura,
                       int coluna, platform::FonteSet fonte)
{
    const QString junto = frame::JuntaLinhas(texto);
    // With `largura` 100, a joined text of 250 characters prints pieces of 100, 100 and 50, and
    // both counters go up by three.
    for (int parte = 0; parte < 3; ++parte) {
        const QString pedaco = junto.mid(parte * largura, largura);
        if (pedaco.isEmpty()) continue;
        impressora.ImpF(estado.linha, coluna, pedaco, fonte);
        ++estado.linha;
        ++estado.linhasItens;
    }
}

void ImprimeTextoLinhas(platform::MatrixPrinter& impressora, EstadoNota& estado, const QString& texto, int coluna,
                        const std::function<void()>& novaLinha)
{
    if (!texto.contains(u'\r')) {
        impressora.Imp(estado.linha, coluna, frame::RemoveAcentos(texto));
        return;
    }
    // Line feeds go before the split, so a "\r\n" pair counts as one break and no part starts with
    // a stray line feed.
    QString resto = frame::SubstituiTexto(frame::RemoveAcentos(texto), QStringLiteral("\n"), QString());
    bool primeira = true;
    while (!resto.isEmpty()) {
        if (novaLinha && !primeira) novaLinha();
        primeira = false;
        const qsizetype cr = resto.indexOf(u'\r');
        if (cr < 0) {
            impressora.Imp(estado.linha, coluna, resto);
            return;
        }
        impressora.Imp(estado.linha, coluna, resto.left(cr + 1));
        resto = resto.mid(cr + 1);
        // With `novaLinha` the callback does the counting; moving here as well would count each
        // line twice.
        if (!novaLinha) {
            ++estado.linha;
            ++estado.linhasItens;
        }
    }
}

// A count equal to the limit passes: with `limite` 20, 20 rows are accepted and 21 raise. It
// judges only the rows counted so far.
void VerificaLimiteItens(const EstadoNota& estado, int limite)
{
    if (estado.linhasItens > limite) throw NotaRecusada(QStringLiteral("A nota possui mais itens que o permitido!"));
}

// Both dates are tested for validity because an invalid QDate sorts before valid ones, so a
// missing issue date would otherwise pass the comparison.
bool SuframaValida(bool categoriaValidaSuframa, const QString& suframa, const QDate& emissao, const QDate& validade)
{
    return categoriaValidaSuframa && !suframa.trimmed().isEmpty() && emissao.isValid() && validade.isValid()
        && emissao <= validade;
}

// Either condition is enough to print the amount: a rule of type 1 shows the freight even when the
// company's flag is off.
QString FreteImpresso(bool imprimeFreteNota, int tipoFreteRegra, double frete, const QString& mascara)
{
    if (!imprimeFreteNota && tipoFreteRegra != 1) return QStringLiteral("0,00");
    return platform::formatFloat(mascara, frete);
}

} // namespace tulva::layouts
