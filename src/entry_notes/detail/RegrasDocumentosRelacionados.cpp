#include "entry_notes/detail/RegrasDocumentosRelacionados.h"

#include <QSet>

#include <cmath>

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::detail {

namespace {

qint64 Centavos(const QVariant& v)
{
    if (!v.isValid() || v.isNull()) return 0;
    bool ok = false;
    const double d = v.toDouble(&ok);
    return ok && std::isfinite(d) ? std::llround(d * 100) : 0;
}

} // namespace

TipoDocumentos RegraTipoDocumentos(const QString& codigo, int ehFrete, int fechamentoFreteFaturamento)
{
    TipoDocumentos t;
    t.rateioManual = codigo == u"NE"_s;
    t.zeraRateio = !t.rateioManual;
    t.colunaFrete = codigo == u"NS"_s && ehFrete == 1 && fechamentoFreteFaturamento == 1;
    return t;
}

double FreteRodapeDocumentos(const QList<FreteDocumento>& linhas)
{
    qint64 total = 0;
    QSet<QString> notas;
    for (const FreteDocumento& l : linhas) {
        const bool entrada = (l.tipo == u"E"_s || l.tipo == u"I"_s) && l.notaEntradaRelacionada.isValid()
                             && !l.notaEntradaRelacionada.isNull();
        if (entrada) {
            const QString nota = QString::number(l.notaEntradaRelacionada.toDouble(), 'f', 0);
            if (notas.contains(nota)) continue;
            notas.insert(nota);
        }
        total += Centavos(l.frete);
    }
    return double(total) / 100.0;
}

double ValorPendenteRateio(const QVariant& totalGravado, const QVariant& rateadoGravado)
{
    if (!totalGravado.isValid() || totalGravado.isNull()) return 0;
    const qint64 pendente = Centavos(totalGravado) - Centavos(rateadoGravado);
    return pendente > 0 ? double(pendente) / 100.0 : 0;
}

bool DocumentoModificavel(const QString& rotulo, bool notaEmEdicao)
{
    return !(notaEmEdicao && rotulo == u"Inconsistência"_s);
}

QString TextoDocumentoNaoModificavel()
{
    return u"Operação Não Permitida! Não é possível alterar este registro pois não foi encontrado no sistema após a "
           u"importação!Por favor, exclua e lance-o novamente!"_s;
}

} // namespace tulva::entry_notes::detail
