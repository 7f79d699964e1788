// The payable title's ordered checks before post and before delete, over data.
#include "payables/titles/RegrasTituloPagar.h"
#include "platform/Error.h"

#include <gtest/gtest.h>

using namespace tulva;
using namespace tulva::payables::titles;

namespace {

// A row and readings that pass every check.
struct Base {
    LinhaTituloPagar l;
    LeiturasTituloPagar r;
    Base()
    {
        l.origem = QStringLiteral("D");
        l.razaoSocialFornecedor = QStringLiteral("FRIGOVALE INSUMOS LTDA");
        l.codigoEspecie = QStringLiteral("DUP");
        l.emissao = QDate(2026, 3, 10);
        l.vencimento = QDate(2026, 4, 9);
        l.descTipoDesconto = QStringLiteral("%");
        r.especie = 151;
        r.hoje = QDate(2026, 3, 10);
    }
};

TEST(ChecaAntesDeGravar, TheOrderOfTheChecksIsTheTables)
{
    QStringList nomes;
    for (const auto& c : ChecagensAntesDeGravar()) nomes << c.nome;
    EXPECT_EQ(nomes, QStringList({"Fornecedor", "Especie", "DescricaoFavorecido", "Matricula", "VencimentoFuturo", "FornecedorAtivo", "Contrato",
                                  "Abatimento", "EmpresaPermitida", "DataDesconto", "EspeciePermitida", "TipoDesconto",
                                  "DataEmissao", "Favorecido"}));
}

TEST(ChecaAntesDeGravar, EachRefusalWithItsTextAndDialog)
{
    struct Caso {
        const char* nome;
        std::function<void(Base&)> muda;
        const char* texto; // empty: passes
        TipoDialogo tipo;
    };
    const std::vector<Caso> casos = {
        {"passes", [](Base&) {}, "", TipoDialogo::Erro},
        {"no supplier", [](Base& b) { b.l.razaoSocialFornecedor = QVariant(); }, "Fornecedor inexistente ou inativo!", TipoDialogo::Erro},
        {"academic of another company", [](Base& b) { b.l.origem = "C"; b.l.documento = "77"; },
         "A matrícula informada não pertence a mesma empresa do título!", TipoDialogo::Erro},
        {"academic of the company", [](Base& b) { b.l.origem = "C"; b.l.documento = "77"; b.r.matriculaDaEmpresa = true; }, "", TipoDialogo::Erro},
        {"due date past the horizon", [](Base& b) { b.r.temCustos = true; b.r.diasVencimentoFuturo = 29; },
         "Data vencimento maior que 29 dias!", TipoDialogo::Informacao},
        {"due date exactly at the horizon", [](Base& b) { b.r.temCustos = true; b.r.diasVencimentoFuturo = 30; }, "", TipoDialogo::Erro},
        {"horizon without cost rows", [](Base& b) { b.r.diasVencimentoFuturo = 1; }, "", TipoDialogo::Erro},
        {"inactive supplier", [](Base& b) { b.r.situacaoFornecedor = "I"; }, "ATENÇÃO: Este fornecedor está inativo !", TipoDialogo::Erro},
        {"inactive entity", [](Base& b) { b.r.temEntidade = true; b.r.entidadeAtiva = false; },
         "Atenção! Esse Fornecedor encontra-se inativado no Sistema. Verificar o Cadastro de Entidades! ", TipoDialogo::Erro},
        {"contract missing", [](Base& b) { b.l.origem = "T"; }, "É necessário informar o contrato !", TipoDialogo::Aviso},
        {"contract of another supplier", [](Base& b) { b.l.origem = "T"; b.l.idContrato = 1504; b.r.contratoExiste = true; },
         "Este contrato não pertence a este fornecedor !", TipoDialogo::Aviso},
        {"contract without supplier", [](Base& b) { b.l.origem = "T"; b.l.idContrato = 1502; b.r.contratoExiste = b.r.contratoDoFornecedor = true; },
         "", TipoDialogo::Erro},
        {"exchange contract needs no contract", [](Base& b) { b.l.origem = "T"; b.l.idContratoCambio = 1501; }, "", TipoDialogo::Erro},
        {"company not permitted", [](Base& b) { b.r.empresaPermitida = false; }, "Empresa não permitida para este usuário! ", TipoDialogo::Erro},
        {"local company not permitted", [](Base& b) { b.r.localPermitido = false; },
         "Local de Cobrança não permitido para este usuário! ", TipoDialogo::Erro},
        {"negative discount without date", [](Base& b) { b.l.desconto = -1; },
         "Foi informado Desconto para este Título mas não foi informado a Data Limite do Desconto. Por favor, verifique!", TipoDialogo::Erro},
        {"species not allowed", [](Base& b) { b.r.especiePermitida = false; },
         "Espécie de título não permitida para o usuário! Por favor, verifique!", TipoDialogo::Erro},
        {"emission before the window", [](Base& b) { b.l.inserindo = true; b.r.diasEmissaoAvulso = 5; b.l.emissao = QDate(2026, 3, 4); },
         "Data de Emissão não permitida!\r Informe uma data entre 05/03/2026 e 10/03/2026", TipoDialogo::CaixaAtencao},
        {"payee changed on an approved title", [](Base& b) { b.l.codigoFavorecido = 1504; b.l.favorecidoGravado = 1505; b.r.situacaoAprovacaoGravada = "A"; },
         "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!", TipoDialogo::Erro},
        {"payee cleared on an approved title", [](Base& b) { b.l.codigoFavorecido = 0; b.l.favorecidoGravado = 1504; b.r.situacaoAprovacaoGravada = "A"; },
         "Atenção! O Favorecido não pode ser alterado com o Título Aprovado, caso necessário desfaça o processo de aprovação!", TipoDialogo::Erro},
        {"payee changed on an endorsed title", [](Base& b) { b.l.codigoFavorecido = 1504; b.r.situacaoAprovacaoGravada = "V"; }, "", TipoDialogo::Erro},
        {"first refusal wins", [](Base& b) { b.l.razaoSocialFornecedor = QVariant(); b.r.empresaPermitida = false; },
         "Fornecedor inexistente ou inativo!", TipoDialogo::Erro},
    };
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        Base b;
        c.muda(b);
        AjustesTituloPagar a;
        const auto r = ChecaAntesDeGravar(b.l, b.r, a);
        if (*c.texto == 0) {
            EXPECT_FALSE(r.has_value()) << (r ? r->texto.toStdString() : "");
        } else {
            ASSERT_TRUE(r.has_value());
            EXPECT_EQ(r->texto, QString::fromUtf8(c.texto));
            EXPECT_EQ(r->tipo, c.tipo);
        }
    }
}

TEST(ChecaAntesDeGravar, AdjustmentsAndConversionErrors)
{
    Base b;
    b.r.abatimentoOcorrencias = 30;
    b.l.descTipoDesconto = "$";
    b.l.codigoFavorecido = 1504;
    b.r.contaFavorecido = 1501;
    AjustesTituloPagar a;
    ASSERT_FALSE(ChecaAntesDeGravar(b.l, b.r, a).has_value());
    EXPECT_EQ(a.sequencialEspecie, 151);
    EXPECT_EQ(a.abatimento, 30);
    EXPECT_EQ(a.tipoDesconto, QStringLiteral("V"));
    EXPECT_EQ(a.contaFavorecido, 1501);
    EXPECT_TRUE(a.descricaoFavorecido);
    // A supplier refused sets nothing; a refusal past the payee's text keeps what came before it.
    {
        Base semFornecedor;
        semFornecedor.l.razaoSocialFornecedor = QVariant();
        AjustesTituloPagar nada;
        ASSERT_TRUE(ChecaAntesDeGravar(semFornecedor.l, semFornecedor.r, nada).has_value());
        EXPECT_FALSE(nada.sequencialEspecie.has_value());
        EXPECT_FALSE(nada.descricaoFavorecido);
        EXPECT_FALSE(nada.abatimento.has_value());
        Base inativo;
        inativo.r.situacaoFornecedor = QStringLiteral("I");
        AjustesTituloPagar parte;
        ASSERT_TRUE(ChecaAntesDeGravar(inativo.l, inativo.r, parte).has_value());
        EXPECT_EQ(parte.sequencialEspecie, 151);
        EXPECT_TRUE(parte.descricaoFavorecido);
        EXPECT_FALSE(parte.abatimento.has_value());
    }
    b.l.codigoFavorecido = 0;
    ASSERT_FALSE(ChecaAntesDeGravar(b.l, b.r, a).has_value());
    EXPECT_FALSE(a.contaFavorecido.has_value());
    // A user without species (code empty) and a registration that is no number fail the post.
    Base semEspecie;
    semEspecie.r.especie.reset();
    EXPECT_THROW(ChecaAntesDeGravar(semEspecie.l, semEspecie.r, a), platform::Error);
    Base academico;
    academico.l.origem = "C";
    academico.l.documento = "12A";
    EXPECT_THROW(ChecaAntesDeGravar(academico.l, academico.r, a), platform::Error);
}

TEST(ChecaAntesDeExcluir, OriginThenApprovalEndorsementRefusal)
{
    struct Caso {
        const char *vOrigem, *origem;
        bool aprovacao;
        int a, v, r;
        const char* texto;
    };
    const char* origemTxt = "Atenção! Só é permitido excluir Títulos de Origem Notas de Entrada, Contratos, Adiantamentos e Conversão por suas respectivas Telas!";
    const std::vector<Caso> casos = {
        {"T", "M", true, 1, 0, 0, origemTxt},
        {"T", "O", false, 0, 0, 0, origemTxt},
        {"O", "M", false, 0, 0, 0, ""},
        {"T", "D", true, 1, 1, 1, "Atenção! Não é permitido excluir um título já aprovado!"},
        {"T", "D", true, 0, 1, 1, "Atenção! Não é permitido excluir um título já vistado!"},
        {"T", "D", true, 0, 0, 1, "Atenção! Não é permitido excluir um título reprovado!"},
        {"T", "D", false, 1, 1, 1, ""},
        {"T", "P", true, 0, 0, 0, ""},
    };
    for (const Caso& c : casos) {
        const auto r = ChecaAntesDeExcluir(c.vOrigem, c.origem, c.aprovacao, c.a, c.v, c.r);
        if (*c.texto == 0) EXPECT_FALSE(r.has_value()) << c.vOrigem << c.origem;
        else {
            ASSERT_TRUE(r.has_value()) << c.vOrigem << c.origem;
            EXPECT_EQ(r->texto, QString::fromUtf8(c.texto));
            EXPECT_EQ(r->tipo, TipoDialogo::Informacao);
        }
    }
}

} // namespace
