#pragma once

// A filled boleto as text, one property a line, for the golden files of the filling; and the
// reading of such a text back by name.
#include "boleto/BoletoTestSupport.h"
#include "boleto/RegrasBanco.h"
#include "boleto_issuing/PreencheBoleto.h"

#include <gtest/gtest.h>

#include <QDate>
#include <QFile>
#include <QHash>
#include <QStringList>

#include <cstdlib>
#include <string>

namespace tulva::test {

using boleto::Money;
using boleto::TgbTitulo;
using boleto_issuing::BoletoPreenchido;

inline QString Data(const QDate& d) { return d.isNull() ? QString() : d.toString(QStringLiteral("dd/MM/yyyy")); }

inline QString Dinheiro(Money m)
{
    const qint64 u = m.units();
    return QStringLiteral("%1%2.%3").arg(u < 0 ? QStringLiteral("-") : QString()).arg(std::abs(u) / 10000).arg(std::abs(u) % 10000, 4, 10, QChar(u'0'));
}

inline QString Especie(boleto::TEspecieDocumento e)
{
    switch (e) {
    case boleto::edRecibo: return QStringLiteral("edRecibo");
    case boleto::edDuplicataMercantil: return QStringLiteral("edDuplicataMercantil");
    case boleto::edDuplicataMercantialIndicacao: return QStringLiteral("edDuplicataMercantialIndicacao");
    case boleto::edFatura: return QStringLiteral("edFatura");
    default: return QString::number(int(e));
    }
}

inline QString Inscricao(boleto::TTipoInscricao t) { return t == boleto::tiPessoaFisica ? QStringLiteral("tiPessoaFisica") : t == boleto::tiPessoaJuridica ? QStringLiteral("tiPessoaJuridica") : QStringLiteral("tiOutro"); }

// Every property the filling sets, one a line, each value between brackets so that blanks show.
inline QString Dump(const BoletoPreenchido& r)
{
    const TgbTitulo& t = r.titulo;
    const auto& c = t.Cedente;
    const auto& conta = c.ContaBancaria;
    QStringList l;
    // Line breaks inside a value are written as \r and \n, so that a value stays on its line.
    auto p = [&l](const char* nome, QString valor) {
        valor.replace(u'\r', QStringLiteral("\\r")).replace(u'\n', QStringLiteral("\\n"));
        l << QStringLiteral("%1 = [%2]").arg(QLatin1StringView(nome), valor);
    };
    auto pessoa = [&p](const char* prefixo, const boleto::TgbPessoa& s) {
        const std::string x(prefixo);
        p((x + ".Nome").c_str(), s.Nome);
        p((x + ".TipoInscricao").c_str(), Inscricao(s.TipoInscricao));
        p((x + ".NumeroCPFCGC").c_str(), s.NumeroCPFCGC);
        p((x + ".Endereco.Rua").c_str(), s.Endereco.Rua);
        p((x + ".Endereco.Complemento").c_str(), s.Endereco.Complemento);
        p((x + ".Endereco.CEP").c_str(), s.Endereco.CEP);
        p((x + ".Endereco.Bairro").c_str(), s.Endereco.Bairro);
        p((x + ".Endereco.Cidade").c_str(), s.Endereco.Cidade);
        p((x + ".Endereco.Estado").c_str(), s.Endereco.Estado);
    };
    p("TipoOcorrencia", QString::number(int(t.TipoOcorrencia)));
    p("LocalPagamento", t.LocalPagamento);
    p("DataVencimento", Data(t.DataVencimento));
    p("DataJuliana", t.DataJuliana);
    p("Parcela", t.Parcela);
    p("TipoIdentificadorBoleto", QString::number(t.TipoIdentificadorBoleto));
    p("CobrancaRegistrada", QString::number(t.CobrancaRegistrada));
    p("Cedente.ContaBancaria.Banco", conta.Banco.Codigo());
    pessoa("Cedente", c);
    p("Cedente.RazaoSocial", c.RazaoSocial);
    p("Cedente.EnderecoCedente", c.EnderecoCedente);
    p("Cedente.LinhaDigitavelRecibPagador", c.LinhaDigitavelRecibPagador);
    p("Cedente.IdentificacaoEmpresa", c.IdentificacaoEmpresa);
    p("Cedente.CodigoEmpresaBanco", c.CodigoEmpresaBanco);
    p("Cedente.CodigoCedente", c.CodigoCedente);
    p("Cedente.DigitoCodigoCedente", c.DigitoCodigoCedente);
    p("Cedente.CodigoConvenio", c.CodigoConvenio);
    p("Cedente.Cedente7posicoes", c.Cedente7posicoes ? QStringLiteral("true") : QStringLiteral("false"));
    p("Cedente.ContaBancaria.CodigoAgencia", conta.CodigoAgencia);
    p("Cedente.ContaBancaria.DigitoAgencia", conta.DigitoAgencia);
    p("Cedente.ContaBancaria.PostoAgencia", conta.PostoAgencia);
    p("Cedente.ContaBancaria.NumeroConta", conta.NumeroConta);
    p("Cedente.ContaBancaria.DigitoConta", conta.DigitoConta);
    p("Cedente.ContaBancaria.TipoConta", conta.TipoConta);
    p("Cedente.ContaBancaria.BancoCorrespondente", conta.BancoCorrespondente);
    p("Cedente.ContaBancaria.CodigoAgenciaCorrespondente", conta.CodigoAgenciaCorrespondente);
    p("Cedente.ContaBancaria.DigitoAgenciaCorrespondente", conta.DigitoAgenciaCorrespondente);
    p("Cedente.ContaBancaria.NumeroContaCorrespondente", conta.NumeroContaCorrespondente);
    p("Cedente.ContaBancaria.DigitoContaCorrespondente", conta.DigitoContaCorrespondente);
    p("Cedente.ContaBancaria.UsoBanco", conta.UsoBanco);
    p("Cedente.ContaBancaria.ImprimirDigitoBoleto", QString::number(conta.ImprimirDigitoBoleto));
    p("Cedente.ContaBancaria.CIP", conta.CIP);
    p("Cedente.ContaBancaria.NossoNumeroRegraPadrao", QString::number(conta.NossoNumeroRegraPadrao));
    p("Cedente.ContaBancaria.BoletoResponsabilidade", conta.BoletoResponsabilidade);
    p("Cedente.ContaBancaria.TipoContrato", conta.TipoContrato);
    p("Cedente.ContaBancaria.NumeroContrato", conta.NumeroContrato);
    p("Cedente.ContaBancaria.DigitoContrato", conta.DigitoContrato);
    p("AceiteDocumento", t.AceiteDocumento == boleto::adSim ? QStringLiteral("adSim") : QStringLiteral("adNao"));
    p("DataDocumento", Data(t.DataDocumento));
    p("NumeroDocumento", t.NumeroDocumento);
    p("DataProcessamento", Data(t.DataProcessamento));
    p("NossoNumero", t.NossoNumero);
    p("DigitoNossoNumero", t.CalcularDigitoNossoNumero());
    p("Carteira", t.Carteira);
    p("ValorDocumento", Dinheiro(t.ValorDocumento));
    p("ValorAbatimento", Dinheiro(t.ValorAbatimento));
    p("DataAbatimento", Data(t.DataAbatimento));
    p("ValorDesconto", Dinheiro(t.ValorDesconto));
    p("DataDesconto", Data(t.DataDesconto));
    p("ValorMoraJuros", Dinheiro(t.ValorMoraJuros));
    p("DescontoAbatimento", Dinheiro(t.DescontoAbatimento));
    p("GeraObsevacaoPadraoVariaveis", QString::number(t.GeraObsevacaoPadraoVariaveis));
    p("EspecieDocumento", Especie(t.EspecieDocumento));
    for (qsizetype i = 0; i < t.Instrucoes.size(); ++i)
        p(QStringLiteral("Instrucoes[%1]").arg(i + 1).toLatin1().constData(), t.Instrucoes[i]);
    pessoa("Sacado", t.Sacado);
    p("SacadoAvalista.Nome", t.SacadoAvalista.Nome);
    p("SacadoAvalista.NumeroCPFCGC", t.SacadoAvalista.NumeroCPFCGC);
    p("ImprimeComprovanteEntrega", t.ImprimeComprovanteEntrega == boleto::aSim ? QStringLiteral("aSim") : QStringLiteral("aNao"));
    p("CodigoBarras", r.CodigoBarras);
    p("LinhaDigitavel", r.LinhaDigitavel);
    p("LocalPagamento70", r.LocalPagamento);
    p("V_PostoAgencia", r.V_PostoAgencia);
    p("V_DadosAgenciaBoleto", r.V_DadosAgenciaBoleto);
    p("V_ObservacaoBoleto", r.V_ObservacaoBoleto);
    for (int i = 0; i < 8; ++i) p(QStringLiteral("Linha%1").arg(i + 1).toLatin1().constData(), r.LinhasInstrucao[i]);
    return l.join(u'\n') + u'\n';
}

// The "Name = [value]" lines of a dump, by name.
inline QHash<QString, QString> LeDump(const QString& texto)
{
    QHash<QString, QString> campos;
    for (const QString& linha : texto.split(u'\n', Qt::SkipEmptyParts)) {
        const qsizetype igual = linha.indexOf(QStringLiteral(" = ["));
        if (igual > 0 && linha.endsWith(u']')) campos.insert(linha.left(igual), linha.mid(igual + 4).chopped(1));
    }
    return campos;
}

// The due-date factor as FEBRABAN counts it since the restart at 1000 on 22/02/2025.
inline int Fator(const QDate& vencimento) { return 1000 + int(QDate(2025, 2, 22).daysTo(vencimento)); }

// A golden's barcode and typeable line read back against the bank's rules for the filled title:
// the bank, the currency, the general digit, the factor of the due date, the value in cents, the
// free field and the nosso número's digit; the typeable line gives the same code back.
inline void ConfereCodigoBarras(const QHash<QString, QString>& g, const TgbTitulo& titulo, const QDate& vencimento, qint64 centavos)
{
    const QString codigo = g.value(QStringLiteral("CodigoBarras"));
    ASSERT_EQ(codigo.size(), 44);
    const boleto::RegrasBanco* regras = boleto::EncontraRegrasBanco(g.value(QStringLiteral("Cedente.ContaBancaria.Banco")));
    ASSERT_NE(regras, nullptr);
    EXPECT_EQ(codigo.left(3), regras->Codigo());
    EXPECT_EQ(codigo.mid(3, 1), QStringLiteral("9"));
    EXPECT_TRUE(boleto::test::DigitoGeralConfere(codigo));
    EXPECT_EQ(codigo.mid(5, 4).toInt(), Fator(vencimento));
    EXPECT_EQ(codigo.mid(9, 10), QString::number(centavos).rightJustified(10, u'0'));
    EXPECT_EQ(codigo.mid(19), regras->GetCampoLivreCodigoBarra(titulo));
    EXPECT_EQ(g.value(QStringLiteral("DigitoNossoNumero")), regras->CalcularDigitoNossoNumero(titulo));
    const QString linha = boleto::test::Algarismos(g.value(QStringLiteral("LinhaDigitavel")));
    EXPECT_EQ(boleto::ConfereLinhaDigitavel(linha), boleto::RecusaCodigo::Nenhuma);
    EXPECT_EQ(boleto::LinhaDigitavelParaCodBarra(linha), codigo);
}

// The golden file's text, compared with the dump (TULVA_UPDATE_GOLDEN=1 first rewrites the file
// with it); empty, with a failure, when the file cannot be read.
inline QString ConfereGolden(const QString& arquivo, const QString& dump)
{
    QFile golden(arquivo);
    if (qEnvironmentVariableIsSet("TULVA_UPDATE_GOLDEN") && golden.open(QIODevice::WriteOnly | QIODevice::Truncate)) {
        golden.write(dump.toUtf8());
        golden.close();
    }
    if (!golden.open(QIODevice::ReadOnly)) {
        ADD_FAILURE() << "no golden file " << arquivo.toStdString();
        return {};
    }
    const QString esperado = QString::fromUtf8(golden.readAll());
    EXPECT_EQ(dump.toStdString(), esperado.toStdString());
    return esperado;
}

} // namespace tulva::test
