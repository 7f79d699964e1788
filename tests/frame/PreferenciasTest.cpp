// Per-user preferences: a group box's check boxes stored and restored per user and form.
#include "frame/Preferencias.h"
#include "FrameTestSupport.h"

#include <gtest/gtest.h>

#include <QCheckBox>
#include <QGroupBox>

using namespace tulva::frame;

namespace {

// A group box with three unchecked boxes. Box and group names are the same strings on each
// construction, so a second Grupo of equal name can read back what the first one stored.
struct Grupo {
    explicit Grupo(const QString& nome)
    {
        caixa.setObjectName(nome);
        for (const char* n : {"CB_Aberto", "CB_Pago", "CB_Cancelado"}) {
            auto* c = new QCheckBox(&caixa);
            c->setObjectName(QString::fromLatin1(n));
            caixas.append(c);
        }
    }
    QGroupBox caixa;
    // Plain pointers for access by index; the boxes are children of caixa, which deletes them.
    QList<QCheckBox*> caixas;
};

TEST(Preferencias, GroupBoxStateRoundTripsPerFormAndKeepsOtherGroups)
{
    auto banco = tulva::test::SessaoPreparada();
    Grupo situacao(QStringLiteral("GB_Situacao"));
    situacao.caixas[0]->setChecked(true);
    situacao.caixas[2]->setChecked(true);
    GravaPreferencia(*banco, QStringLiteral("F_Pedido_Teste"), situacao.caixa);
    Grupo outro(QStringLiteral("GB_Outro"));
    outro.caixas[1]->setChecked(true);
    // Saved under the same form, so both groups share one row and neither save may erase the
    // other's part.
    GravaPreferencia(*banco, QStringLiteral("F_Pedido_Teste"), outro.caixa);

    // Saved again: updated, not a second row.
    situacao.caixas[2]->setChecked(false);
    GravaPreferencia(*banco, QStringLiteral("F_Pedido_Teste"), situacao.caixa);
    // Three saves of two groups still leave a single row for the form.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT count(*) FROM tulva.preferencia_usuario WHERE form = 'F_Pedido_Teste'")).toInt(), 1);

    Grupo lido(QStringLiteral("GB_Situacao"));
    lido.caixas[1]->setChecked(true); // stored as unchecked: cleared
    LePreferencia(*banco, QStringLiteral("F_Pedido_Teste"), lido.caixa);
    EXPECT_TRUE(lido.caixas[0]->isChecked());
    EXPECT_FALSE(lido.caixas[1]->isChecked());
    EXPECT_FALSE(lido.caixas[2]->isChecked());
    Grupo outroLido(QStringLiteral("GB_Outro"));
    // This group was saved before the last save of GB_Situacao, so its box being checked shows
    // that the later update kept it.
    LePreferencia(*banco, QStringLiteral("F_Pedido_Teste"), outroLido.caixa);
    EXPECT_TRUE(outroLido.caixas[1]->isChecked());

    // Another form, nothing stored: the boxes keep their own state.
    Grupo semPreferencia(QStringLiteral("GB_Situacao"));
    semPreferencia.caixas[2]->setChecked(true);
    LePreferencia(*banco, QStringLiteral("F_Outra_Tela"), semPreferencia.caixa);
    EXPECT_TRUE(semPreferencia.caixas[2]->isChecked());
    // The user name is not passed by the test; it is taken from the session.
    EXPECT_EQ(banco->scalar(QStringLiteral("SELECT username FROM tulva.preferencia_usuario WHERE form = 'F_Pedido_Teste'")).toString(),
              QStringLiteral("OPERADOR"));
}

TEST(Preferencias, IniSectionsAreReplacedWhole)
{
    const QString texto = QStringLiteral("[A]\r\nx=1\r\n[B]\r\ny=0\r\n");
    // The lower-case "a" must find section [A]. Its old key x disappears instead of being merged
    // with z, and section B stays untouched.
    const QString novo = TrocaSecaoPreferencia(texto, QStringLiteral("a"), {{QStringLiteral("z"), QStringLiteral("1")}});
    EXPECT_EQ(SecaoPreferencia(novo, QStringLiteral("A")), (QMap<QString, QString>{{QStringLiteral("z"), QStringLiteral("1")}}));
    EXPECT_EQ(SecaoPreferencia(novo, QStringLiteral("B")), (QMap<QString, QString>{{QStringLiteral("y"), QStringLiteral("0")}}));
    // A text with no sections, as when nothing is stored yet, gives an empty map and no error.
    EXPECT_TRUE(SecaoPreferencia(QString(), QStringLiteral("A")).isEmpty());
}

} // namespace
