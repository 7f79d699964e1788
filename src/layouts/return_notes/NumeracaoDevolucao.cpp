// The numbering of the return-note forms that print the company's form serial.
#include "layouts/return_notes/NumeracaoDevolucao.h"

#include "frame/Rotinas.h"
#include "layouts/base/NumeroFormulario.h"
#include "platform/Connection.h"

#include <cmath>

namespace tulva::layouts::return_notes {

using namespace Qt::StringLiterals;

// Decides whether a return takes a new form serial or keeps its entry note's number, and turns the
// result into at most six digits. The serial is drawn only when the configuration value is
// numerically 0; null or non-numeric text means no.
bool NumeraPeloFormulario(platform::Connection& banco)
{
    const QVariant valor = frame::LeConfig(banco, u"controla_formulario"_s);
    if (valor.isNull()) return false;
    bool numero = false;
    const double v = valor.toDouble(&numero);
    return numero && v == 0;
}

double NumeroDevolucao(platform::Connection& banco, bool marcada, const QVariant& empresa, double notaEntrada,
                       const OpcoesNumeracao& opcoes)
{
    // Without the mark the configuration is not even read.
    if (!marcada || !NumeraPeloFormulario(banco)) return notaEntrada;
    return ReservaNumeroFormulario(banco, empresa, opcoes.pulaMilhao, opcoes.etiqueta);
}

QString NumeroImpresso(double numero, bool zeros)
{
    QString digitos = QString::number(std::llround(std::fabs(numero)));
    if (zeros && digitos.size() < 6) digitos = digitos.rightJustified(6, u'0');
    // With zeros, 42 becomes 000042.
    return digitos.size() > 6 ? digitos.right(6) : digitos;
}

} // namespace tulva::layouts::return_notes
