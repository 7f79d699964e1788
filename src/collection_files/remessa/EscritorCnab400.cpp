// The frame every CNAB 400 writer follows.
#include "collection_files/remessa/EscritorCnab400.h"

#include "platform/Dataset.h"

#include <algorithm>

namespace tulva::cob::remessa {

void TestaLayout(const GeracaoRemessa& geracao, const QString& destino, std::initializer_list<int> admitidos)
{
    if (geracao.indiceLayout == 0)
        RecusaLayout(QStringLiteral("Layout \"CNAB240\" não disponível para %1.").arg(destino));
    if (std::find(admitidos.begin(), admitidos.end(), geracao.indiceLayout) == admitidos.end())
        RecusaLayout(QStringLiteral("Layout não disponível para %1.").arg(destino));
}

namespace {

LinhaRegistro Linha(const platform::Dataset& dados, int numero, int linhaDados, const ValoresFixos& fixos)
{
    LinhaRegistro linha = LinhaRegistro::DoDataset(dados, numero, linhaDados);
    if (!fixos.isEmpty()) {
        auto daConsulta = std::move(linha.coluna);
        linha.coluna = [daConsulta, &fixos](const QString& nome) {
            const auto fixo = fixos.constFind(nome);
            return fixo != fixos.cend() ? *fixo : daConsulta(nome);
        };
    }
    return linha;
}

} // namespace

const std::vector<Campo>& SacadoCnab400()
{
    static const std::vector<Campo> campos = {
        {219, 220, Forma::Zeros,   Col("TIPO_INSCRICAO_CLIENTE")},
        {221, 234, Forma::Zeros,   Col("CPF_CNPJ_CLIENTE")},
        {235, 264, Forma::Brancos, Col("RAZAO_SOCIAL_CLIENTE", Primeiros(30) | kNome)},
        {265, 274, Forma::Brancos, Vazio()},
        {275, 314, Forma::Brancos, Col("ENDERECO_CLIENTE", Primeiros(40) | kNome)},
        {315, 326, Forma::Brancos, Col("BAIRRO_CLIENTE", Primeiros(12) | kNome)},
        {327, 334, Forma::Zeros,   Col("CEP_CLIENTE")},
        {335, 349, Forma::Brancos, Col("CIDADE_CLIENTE", Primeiros(15) | kNome)},
        {350, 351, Forma::Brancos, Col("UF_CLIENTE", Primeiros(2) | kNome)},
    };
    return campos;
}

LayoutRegistro TrailerCnab400(ContagemTrailer contagem)
{
    return LayoutRegistro("9", {
        {1, 1, Forma::Igual, Fixo("9")},
        {2, 394, Forma::Brancos, Vazio()},
        {395, 400, Forma::Zeros,
         contagem == ContagemTrailer::Sequencia ? Sequencia() : Col("TOTAL_LINHAS"),
         "TOTAL_LINHAS"},
    });
}

void GravaCnab400(const QString& caminho, platform::Dataset& dados, const LayoutRegistro& header,
                  const RegistrosDaLinha& registros, const LayoutRegistro& trailer,
                  std::initializer_list<int> larguras, const ValoresFixos& fixos)
{
    ArquivoBanco arquivo(caminho, larguras);
    dados.first();
    arquivo.grava(header, Linha(dados, 1, 0, fixos));
    for (int n = 1; !dados.eof(); dados.next(), ++n) registros(arquivo, Linha(dados, 0, n, fixos));
    dados.first();
    arquivo.grava(trailer, Linha(dados, 0, 0, fixos));
    arquivo.conclui();
}

void SeparaTexto(QChar separador, const QString& texto, QStringList& lista)
{
    lista.clear();
    if (!texto.contains(separador)) {
        lista << texto;
        return;
    }
    QString resto = texto;
    for (qsizetype p = resto.indexOf(separador); p >= 0; p = resto.indexOf(separador)) {
        // Trimmed before the "*" goes, so "A *" keeps its blank when "*" is the separator.
        QString pedaco = resto.left(p + 1).trimmed();
        pedaco.remove(u'*');
        if (!pedaco.isEmpty()) lista << pedaco;
        resto.remove(0, p + 1);
    }
    if (!resto.isEmpty()) lista << resto;
}


Valor Aceite()
{
    return Se([](const LinhaRegistro& l) { return l.coluna(QStringLiteral("ACEITE_COBRANCA")) == u"S"; }, Fixo("A"), Fixo("N"));
}

} // namespace tulva::cob::remessa
