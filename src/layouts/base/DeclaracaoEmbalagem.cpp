// Zelmatra's packaging declaration, one text for its outgoing and manual-note forms.
#include "layouts/base/DeclaracaoEmbalagem.h"

#include "frame/Texto.h"
#include "platform/Settings.h"
#include "platform/printing/MatrixPrinter.h"

namespace tulva::layouts {

using namespace Qt::StringLiterals;

namespace {

// Joins a fixed declaration to a return site read from the settings and prints the result in
// slices of 60 characters, so a longer or shorter text moves the breaks after it.
const char* const kDeclaracao =
    "Declaramos que o(s) produto(s) está(ao) adequadamente embalado(s) e acondicionado(s) para suportar "
    "os riscos de carregamento, transporte, descarga e transbordo conf. Legislação em vigor."
    "Siga as instruções contidas no rotulo e bula. LOCAL DE DEVOLUCAO DE EMBALAGEM VAZIA:";

} // namespace

QString TextoDeclaracaoEmbalagem()
{
    return QString::fromUtf8(kDeclaracao) + platform::setting(u"nota_saida_zelmatra/local_devolucao"_s);
}

void ImprimeDeclaracaoEmbalagem(platform::MatrixPrinter& impressora, int linha, bool semAcentos)
{
    // Accents go before the cutting, so the slices are measured on the text that prints.
    const QString texto = semAcentos ? frame::RemoveAcentos(TextoDeclaracaoEmbalagem()) : TextoDeclaracaoEmbalagem();
    const platform::FonteSet comp17{platform::TipoFonte::comp17};
    // A text of 130 characters fills three lines, cut at 0, 60 and 120; characters after the 400th
    // do not print.
    for (int i = 0; i < 6 && i * 60 < texto.size(); ++i) impressora.ImpF(linha + i, 2, texto.mid(i * 60, 60), comp17);
    if (texto.size() > 360) impressora.ImpF(linha + 6, 2, texto.mid(360, 40), comp17);
}

} // namespace tulva::layouts
