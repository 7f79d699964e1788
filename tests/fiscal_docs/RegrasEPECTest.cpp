// The EPEC control's rules as tables: the timer's arming, the strip's caption and when it counts,
// the sent counter held at the total, and the ticked notes of the console's company.
#include "fiscal_docs/console/RegrasEPEC.h"

#include <gtest/gtest.h>

using namespace tulva::fiscal_docs::console;

TEST(RegrasEPEC, TimerArmedFromTheSettings)
{
    struct Caso {
        int ativa;
        double minutos;
        bool habilitar;
        bool ativo;
        int ms;
        bool aviso;
    };
    const Caso casos[] = {
        {1, 15, true, true, 900000, false},  // 15 minutes
        {1, 15, false, false, 900000, false}, // stopped, interval still set
        {1, 0, true, false, 0, true},        // no interval: stopped and warned
        {0, 15, true, false, 0, false},      // control off: stopped, no warning
        {2, 0, true, false, 0, false},       // only 1 switches the control on
        {1, 100000, true, true, 2147483647, false}, // past an int of ms: held at the largest
    };
    for (const Caso& c : casos) {
        const ArmeEPEC a = DecisaoControleEPEC(c.ativa, c.minutos, c.habilitar);
        EXPECT_EQ(a.ativo, c.ativo) << c.ativa << " " << c.minutos;
        EXPECT_EQ(a.intervaloMs, c.ms) << c.ativa << " " << c.minutos;
        EXPECT_EQ(a.aviso.has_value(), c.aviso) << c.ativa << " " << c.minutos;
    }
    EXPECT_EQ(DecisaoControleEPEC(1, 0, true).aviso->toStdString(),
              "Intervalo para o Controle de Contingência EPEC não configurado nos Parametros da NFe. Por favor Verique!");
}

TEST(RegrasEPEC, CaptionAndWhenTheStripIsCounted)
{
    EXPECT_EQ(TextoContingenciaEPEC(3).toStdString(), "Documentos em Contingência não Autorizados: 3 (Transmitir)");
    EXPECT_EQ(TextoContingenciaEPEC(1234).toStdString(), "Documentos em Contingência não Autorizados: 1234 (Transmitir)");
    EXPECT_TRUE(ContaContingenciaEPEC(1, 1));
    EXPECT_FALSE(ContaContingenciaEPEC(5, 1)); // FS-DA
    EXPECT_FALSE(ContaContingenciaEPEC(4, 1)); // EPEC itself
    EXPECT_FALSE(ContaContingenciaEPEC(1, 0));
}

TEST(RegrasEPEC, SentCounterNeverPassesTheTotal)
{
    int enviados = 0;
    for (int i = 0; i < 5; ++i) enviados = ProximoEnvio(enviados, 3);
    EXPECT_EQ(enviados, 3);
    EXPECT_EQ(TextoEnviados(enviados, 3).toStdString(), "3 / 3");
    EXPECT_EQ(ProximoEnvio(0, 0), 0);
}

TEST(RegrasEPEC, OnlyTickedNotesOfTheConsolesCompanyGo)
{
    const QList<NotaEPEC> notas = {
        {10, true, 1, QStringLiteral("101")},
        {11, false, 2, QStringLiteral("102")}, // another company, not ticked: ignored
        {12, true, 1, QStringLiteral("103")},
        {13, false, 1, QStringLiteral("104")},
    };
    const SelecaoEPEC s = NotasATransmitir(notas, 1);
    EXPECT_FALSE(s.recusa);
    EXPECT_EQ(s.ids, (QList<double>{10, 12}));

    QList<NotaEPEC> outra = notas;
    outra[1].marcada = true;
    const SelecaoEPEC r = NotasATransmitir(outra, 1);
    ASSERT_TRUE(r.recusa);
    EXPECT_TRUE(r.ids.isEmpty());
    EXPECT_TRUE(r.recusa->contains(QStringLiteral("102")));
    EXPECT_TRUE(NotasATransmitir(notas, 3).recusa); // ticked notes of company 1 refused from company 3
}
