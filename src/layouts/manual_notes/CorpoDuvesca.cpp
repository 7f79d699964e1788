// The one-page body of the Duvesca family's manual-note forms: the CIF clause and the body pieces.
#include "layouts/manual_notes/CorpoDuvesca.h"

#include "frame/Texto.h"
#include "platform/Dataset.h"
#include "platform/Field.h"
#include "platform/Numbers.h"

namespace tulva::layouts::manual_notes {

using namespace Qt::StringLiterals;

QString ClausulaCif(const QString& tipoFrete, double frete)
{
    // The negated comparison refuses a NaN freight as well as zero and negative ones.
    if (tipoFrete != u"1" || !(frete > 0)) return {};
    return u"VENDA SOB. CLAUSULA CIF. FRETE INCLUSO NO VALOR DA MERCADORIA......FRETE R$ "_s
         + platform::formatFloat(u"#,###,##0.00"_s, frete);
}

Conteudo ClienteCanhoto(int largura)
{
    // The label's 9 characters count in the width: largura 30 leaves 21 for the name. The width is
    // captured by value, so the function outlives this call.
    return [largura](const Contexto& x) { return (u"Cliente: "_s + x.linha.field(u"NOME_CLIENTE"_s).asString()).left(largura); };
}

QStringList PedacosCorpo(const QString& texto, int largura, int maximo)
{
    // Lines are joined before cutting: 95 characters at largura 40 give 40, 40 and 15.
    const QString t = frame::JuntaLinhas(texto);
    QStringList pedacos;
    for (int i = 0; i < maximo; ++i) {
        const QString p = t.mid(qsizetype(i) * largura, largura);
        if (p.isEmpty()) break;
        pedacos << p;
    }
    return pedacos;
}

} // namespace tulva::layouts::manual_notes
