// The translation of the windows' texts to the host's language.
#include "frame/Traducao.h"

#include "frame/Sessao.h"

#include <QCoreApplication>
#include <QHash>
#include <QTranslator>

namespace tulva::frame {

namespace {

struct Traducoes {
    QString es;
    QString en;
};

QHash<QString, QHash<QString, Traducoes>>& tabelas()
{
    static QHash<QString, QHash<QString, Traducoes>> t;
    return t;
}

class TradutorBiblioteca : public QTranslator {
public:
    QString translate(const char* context, const char* sourceText, const char* = nullptr, int = -1) const override
    {
        const int idioma = Idioma();
        if (idioma != 2 && idioma != 3) return {};
        const auto contexto = tabelas().constFind(QString::fromUtf8(context));
        if (contexto == tabelas().cend()) return {};
        const auto linha = contexto->constFind(QString::fromUtf8(sourceText));
        if (linha == contexto->cend()) return {};
        return idioma == 2 ? linha->es : linha->en;
    }
    bool isEmpty() const override { return false; }
};

TradutorBiblioteca* gTradutor = nullptr;

} // namespace

void RegistraTraducao(const char* contexto, std::initializer_list<LinhaTraducao> linhas)
{
    auto& tabela = tabelas()[QString::fromUtf8(contexto)];
    for (const LinhaTraducao& l : linhas)
        tabela.insert(QString::fromUtf8(l.pt), {QString::fromUtf8(l.es), QString::fromUtf8(l.en)});
}

void InstalaTradutor()
{
    if (gTradutor || !QCoreApplication::instance()) return;
    gTradutor = new TradutorBiblioteca;
    QCoreApplication::installTranslator(gTradutor);
}

void RemoveTradutor()
{
    if (!gTradutor) return;
    if (QCoreApplication::instance()) QCoreApplication::removeTranslator(gTradutor);
    delete gTradutor;
    gTradutor = nullptr;
}

QString Traduz(const char* contexto, const char* texto) { return QCoreApplication::translate(contexto, texto); }

} // namespace tulva::frame
