#include "entry_notes/subforms/RegrasTributacaoSubJanela.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::subforms {

bool LinhaTributacaoEditavel(bool inserindo, bool notaFrete, const QString& origem)
{
    if (notaFrete) return false;
    return inserindo || origem == u"M"_s;
}

double ValorLinhaTributacao(double aliquota, double base)
{
    return aliquota * base / 100.0;
}

} // namespace tulva::entry_notes::subforms
