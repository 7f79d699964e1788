// The freight window's rules: the typed number and what the notes it found decide.
#include "entry_notes/subforms/RegrasVinculosNota.h"

using namespace Qt::StringLiterals;

namespace tulva::entry_notes::subforms {

std::optional<qlonglong> NumeroNotaDigitado(const QString& texto)
{
    const QString t = texto.trimmed();
    if (t.isEmpty()) return std::nullopt;
    for (const QChar c : t)
        if (c < u'0' || c > u'9') return std::nullopt;
    bool ok = false;
    const qlonglong n = t.toLongLong(&ok);
    if (!ok) return std::nullopt;
    return n;
}

ResolucaoNotaFrete ResolveNotaFrete(int encontradas)
{
    if (encontradas <= 0) return ResolucaoNotaFrete::NaoLocalizada;
    return encontradas == 1 ? ResolucaoNotaFrete::Unica : ResolucaoNotaFrete::Escolha;
}

QString TextoNotaNaoLocalizada() { return u"Nota de entrada não localizada para o fornecedor!"_s; }

QString TextoVariasNotas(const QString& numero)
{
    return u"Existe  mais de uma Nota de Entrada com o Número "_s + numero + u" cadastrada para este Fornecedor"_s + u"\r"_s
           + u"Por favor clique em OK e selecione a Nota desejada"_s;
}

} // namespace tulva::entry_notes::subforms
