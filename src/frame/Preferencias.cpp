// Per-user form preferences in TULVA.PREFERENCIA_USUARIO.
#include "frame/Preferencias.h"

#include "frame/Rotinas.h"

#include <QCheckBox>
#include <QGroupBox>
#include <QRegularExpression>

namespace tulva::frame {

namespace {

// Gives the name between the brackets of a section line, or an empty string for other lines: " [
// GrupoA ] " gives "GrupoA". A line "[]" also gives an empty string, so it opens no section and
// leaves the current one in force.
QString nomeSecao(const QString& linha)
{
    const QString t = linha.trimmed();
    return t.startsWith(u'[') && t.endsWith(u']') ? t.mid(1, t.size() - 2).trimmed() : QString();
}

} // namespace

QString LePreferenciaTexto(platform::Connection& banco, const QString& form)
{
    return banco.scalar(QStringLiteral(R"(
        SELECT preferencias FROM tulva.preferencia_usuario
         WHERE username = tulva.usuario_banco() AND form = :form)"),
        {{QStringLiteral("form"), form}}).toString();
}

void GravaPreferenciaTexto(platform::Connection& banco, const QString& form, const QString& texto)
{
    // The upsert relies on a unique key over username and form. The stored text is replaced whole,
    // so a caller that changes one section must pass the other sections along with it.
    banco.execute(QStringLiteral(R"(
        INSERT INTO tulva.preferencia_usuario (username, form, preferencias)
        VALUES (tulva.usuario_banco(), :form, :texto)
        ON CONFLICT (username, form) DO UPDATE SET preferencias = EXCLUDED.preferencias)"),
        {{QStringLiteral("form"), form}, {QStringLiteral("texto"), texto}});
}

QMap<QString, QString> SecaoPreferencia(const QString& texto, const QString& secao)
{
    QMap<QString, QString> valores;
    bool dentro = false;
    // The three line endings are tried with CR LF first, so a Windows line break splits once and
    // yields no empty line in between.
    for (const QString& linha : texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        const QString nome = nomeSecao(linha);
        if (!nome.isEmpty()) {
            dentro = nome.compare(secao, Qt::CaseInsensitive) == 0;
            continue;
        }
        const qsizetype igual = linha.indexOf(u'=');
        // The key ends at the first "=", so "a=b=c" stores "b=c" under "a". A line that starts
        // with "=" has no key and is skipped, and a repeated key keeps its last value.
        if (dentro && igual > 0) valores.insert(linha.left(igual).trimmed(), linha.mid(igual + 1).trimmed());
    }
    return valores;
}

// The old section is dropped, its header included, and the new one is written at the end, so
// sections change order as they are saved. Blank lines go too, while lines before the first header
// stay. Replacing B in "[B] x=0 [A] y=1" gives "[A] y=1 [B]" and the new values.
QString TrocaSecaoPreferencia(const QString& texto, const QString& secao, const QMap<QString, QString>& valores)
{
    QStringList saida;
    bool dentro = false;
    for (const QString& linha : texto.split(QRegularExpression(QStringLiteral("\r\n|\r|\n")))) {
        const QString nome = nomeSecao(linha);
        if (!nome.isEmpty()) dentro = nome.compare(secao, Qt::CaseInsensitive) == 0;
        if (!dentro && !linha.trimmed().isEmpty()) saida.append(linha);
    }
    saida.append(QStringLiteral("[%1]").arg(secao));
    for (auto it = valores.constBegin(); it != valores.constEnd(); ++it) saida.append(it.key() + u'=' + it.value());
    return saida.join(QStringLiteral("\r\n")) + QStringLiteral("\r\n");
}

void GravaPreferencia(platform::Connection& banco, const QString& form, const QGroupBox& grupo)
{
    QMap<QString, QString> valores;
    for (const QCheckBox* caixa : grupo.findChildren<QCheckBox*>())
        if (!caixa->objectName().isEmpty()) valores.insert(caixa->objectName(), caixa->isChecked() ? QStringLiteral("1") : QStringLiteral("0"));
    // The text is read back first because the write replaces all of it; the form's other group
    // boxes keep their sections this way.
    const QString atual = LePreferenciaTexto(banco, form);
    GravaPreferenciaTexto(banco, form, TrocaSecaoPreferencia(atual, grupo.objectName(), valores));
}

void GravaPreferencia(const QString& form, const QGroupBox& grupo) { GravaPreferencia(Data_Base(), form, grupo); }

void LePreferencia(platform::Connection& banco, const QString& form, QGroupBox& grupo)
{
    const QMap<QString, QString> valores = SecaoPreferencia(LePreferenciaTexto(banco, form), grupo.objectName());
    for (QCheckBox* caixa : grupo.findChildren<QCheckBox*>()) {
        auto it = valores.constFind(caixa->objectName());
        // Any stored value but "1" unchecks the box.
        if (it != valores.constEnd()) caixa->setChecked(it.value() == u"1");
    }
}

void LePreferencia(const QString& form, QGroupBox& grupo) { LePreferencia(Data_Base(), form, grupo); }

} // namespace tulva::frame
